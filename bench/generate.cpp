/*
 * Writes a pair of Traktor NML files with made-up tracks for benchmarks: a collection, and a
 * playlist export that names some of its tracks. generate() first makes the tracks in memory, then
 * writes both files from that one list, so the locations in the playlist file match entries of the
 * collection. A single random engine, seeded by the caller, runs through it all, so adding,
 * removing or moving a draw changes everything generated after it.
 */
#include "generate.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <random>
#include <stdexcept>
#include <vector>

namespace quarnelle::bench {
namespace {

// Some words are not ASCII, so titles, folders and file names hold UTF-8 sequences of several
// bytes.
const char* const kWords[] = {"Night", "Ferry", "Copper", "Sky",   "Tidal",  "Paper",  "Lantern", "Orbit",
                              "Blue",  "Hour",  "Velvet", "Echo",  "Drift",  "Signal", "Harbour", "Ember",
                              "Glass", "River", "Static", "Bloom", "Pulse",  "Mirage", "Cobalt",  "Dune",
                              "Ståhl", "Été",   "夜明け", "Nacht", "Groove", "Motion"};
// Already escaped for XML, because Writer puts text out as it is; a bare ampersand here would make
// the file malformed.
const char* const kGenres[] = {"House", "Deep House", "Techno", "Breaks", "Drum &amp; Bass", "Disco"};
const char* const kKeys[] = {"1m", "2d", "8m", "11d", "5m", "12d"};
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr const char* kStemsJson =
    "{&quot;mastering_dsp&quot;:{&quot;compressor&quot;:{&quot;attack&quot;:0.003000000026077032,"
    "&quot;dry_wet&quot;:0,&quot;enabled&quot;:false,&quot;hp_cutoff&quot;:300,&quot;input_gain&quot;:0,"
    "&quot;output_gain&quot;:0,&quot;ratio&quot;:3,&quot;release&quot;:0.300000011920929,&quot;threshold&quot;:-20},"
    "&quot;limiter&quot;:{&quot;ceiling&quot;:0,&quot;enabled&quot;:true,&quot;release&quot;:0.001000000047497451,"
    "&quot;threshold&quot;:-0.2000000029802322}},&quot;stems&quot;:[{&quot;color&quot;:&quot;#fd4a4a&quot;,"
    "&quot;name&quot;:&quot;Drums&quot;},{&quot;color&quot;:&quot;#ad65ff&quot;,&quot;name&quot;:&quot;Bass&quot;},"
    "{&quot;color&quot;:&quot;#40ff40&quot;,&quot;name&quot;:&quot;Melody&quot;},{&quot;color&quot;:&quot;#fa8d29&quot;"
    ","
    "&quot;name&quot;:&quot;Vox&quot;}],&quot;version&quot;:1}";

struct Track {
    std::string title, artist, album, dir, file, volume, volume_id;
    // The key by which the playlist names a track. It must be built from the same three parts that
    // write_entry() puts into LOCATION, for example "D:" + "/:Music/:Night Ferry/:Blue Hour EP/:"
    // + "1 Copper Sky 0.mp3".
    std::string key() const { return volume + dir + file; }
};

// Owns the open file and closes it when it goes out of scope. Pass it by reference: a copy would
// close the same file a second time.
class Writer {
public:
    explicit Writer(const std::string& path) : f_(std::fopen(path.c_str(), "wb")) {
        // After a throw here the destructor does not run, so it has no null file to close.
        if (f_ == nullptr) throw std::runtime_error("cannot write " + path);
    }
    ~Writer() { std::fclose(f_); }
    template <typename... Args>
    void put(const char* fmt, Args... args) {
        // fmt is a printf format even without arguments: a literal percent sign must be doubled,
        // and strings must be passed as c_str(), not as std::string.
        std::fprintf(f_, fmt, args...);
    }

private:
    std::FILE* f_;
};

Track make_track(std::mt19937_64& rng, int i) {
    auto word = [&] { return std::string(kWords[rng() % std::size(kWords)]); };
    Track t;
    t.title = word() + " " + word() + (rng() % 4 == 0 ? " (Extended Mix)" : "");
    t.artist = word() + " " + word();
    t.album = word() + " " + word() + " EP";
    // The index at the end keeps file names apart when the random words repeat, and with them the
    // keys. Track 25 becomes "6 <title> 25.mp3", since 25 % 20 + 1 is 6. About one in ten gets the
    // stem ending, whatever marks write_entry() gives it.
    t.file =
        std::to_string(i % 20 + 1) + " " + t.title + " " + std::to_string(i) + (rng() % 10 == 0 ? ".stem.mp4" : ".mp3");
    // About a third of the tracks lie on a Windows drive, whose volume id differs from its name;
    // on the Mac volume the two are the same.
    if (rng() % 3 == 0) {
        t.volume = "D:";
        t.volume_id = "d4bd8a80";
        t.dir = "/:Music/:" + t.artist + "/:" + t.album + "/:";
    } else {
        t.volume = "Macintosh HD";
        t.volume_id = "Macintosh HD";
        t.dir = "/:Users/:dj/:Music/:" + t.artist + "/:" + t.album + "/:";
    }
    return t;
}

void write_head(Writer& w) {
    w.put(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<NML VERSION=\"19\">"
        "<HEAD COMPANY=\"www.native-instruments.com\" PROGRAM=\"Traktor\"></HEAD>\n"
        "<MUSICFOLDERS></MUSICFOLDERS>\n");
}

// Draws its random values anew on each call. A track written to both files therefore agrees in
// title, artist, album and location, but not in AUDIO_ID, dates, cues or stem marks.
void write_entry(Writer& w, std::mt19937_64& rng, const Track& t, int i) {
    std::string audio_id;
    for (int k = 0; k < 340; ++k) audio_id.push_back(kBase64[rng() % 64]);
    // One draw decides among the marks, so an entry has at most one of these three: about 5, 2 and
    // 1 in a hundred, and 92 with none.
    int stem_kind = static_cast<int>(rng() % 100);  // 0–4 STEMS, 5–6 stem FLAGS, 7 RATING STEM
    // The casts are needed: the engine gives 64-bit values, while %d reads an int, and variadic
    // arguments are not converted to fit the format.
    w.put("<ENTRY MODIFIED_DATE=\"2024/%d/%d\" MODIFIED_TIME=\"%d\" AUDIO_ID=\"%s==\" TITLE=\"%s\" ARTIST=\"%s\">",
          static_cast<int>(rng() % 12 + 1), static_cast<int>(rng() % 28 + 1), static_cast<int>(rng() % 86400),
          audio_id.c_str(), t.title.c_str(), t.artist.c_str());
    w.put("<LOCATION DIR=\"%s\" FILE=\"%s\" VOLUME=\"%s\" VOLUMEID=\"%s\"></LOCATION>\n", t.dir.c_str(), t.file.c_str(),
          t.volume.c_str(), t.volume_id.c_str());
    w.put("<ALBUM TRACK=\"%d\" TITLE=\"%s\"></ALBUM>\n<MODIFICATION_INFO AUTHOR_TYPE=\"user\"></MODIFICATION_INFO>\n",
          i % 20 + 1, t.album.c_str());
    w.put(
        "<INFO BITRATE=\"320000\" GENRE=\"%s\" LABEL=\"Made-up Records\" COMMENT=\"Visit the label page\" "
        "COVERARTID=\"%03d/%016llX\" KEY=\"%s\" PLAYCOUNT=\"%d\" PLAYTIME=\"%d\" PLAYTIME_FLOAT=\"%d.%06d\" "
        "RANKING=\"204\" IMPORT_DATE=\"2019/6/30\" LAST_PLAYED=\"2024/4/10\" RELEASE_DATE=\"2018/1/1\"%s "
        "FLAGS=\"%d\" FILESIZE=\"%d\"></INFO>\n",
        kGenres[rng() % std::size(kGenres)], static_cast<int>(rng() % 1000), static_cast<unsigned long long>(rng()),
        kKeys[rng() % std::size(kKeys)], static_cast<int>(rng() % 50), static_cast<int>(rng() % 400 + 120),
        static_cast<int>(rng() % 400 + 120), static_cast<int>(rng() % 1000000),
        stem_kind == 7 ? " RATING=\"STEM\"" : "", stem_kind == 5 || stem_kind == 6 ? 76 : 12,
        static_cast<int>(rng() % 20000 + 2000));
    w.put("<TEMPO BPM=\"%d.%06d\" BPM_QUALITY=\"100.000000\"></TEMPO>\n", static_cast<int>(rng() % 60 + 90),
          static_cast<int>(rng() % 1000000));
    w.put("<LOUDNESS PEAK_DB=\"-0.%06d\" PERCEIVED_DB=\"-1.%06d\" ANALYZED_DB=\"-1.%06d\"></LOUDNESS>\n",
          static_cast<int>(rng() % 1000000), static_cast<int>(rng() % 1000000), static_cast<int>(rng() % 1000000));
    w.put("<MUSICAL_KEY VALUE=\"%d\"></MUSICAL_KEY>\n", static_cast<int>(rng() % 24));
    w.put(
        "<CUE_V2 NAME=\"AutoGrid\" DISPL_ORDER=\"0\" TYPE=\"4\" START=\"%d.%06d\" LEN=\"0.000000\" "
        "REPEATS=\"-1\" HOTCUE=\"0\"></CUE_V2>\n",
        static_cast<int>(rng() % 500), static_cast<int>(rng() % 1000000));
    // From none to four cues, numbered from 1 because the grid marker above has hotcue 0.
    int cues = static_cast<int>(rng() % 5);
    for (int c = 1; c <= cues; ++c) {
        w.put(
            "<CUE_V2 NAME=\"n.n.\" DISPL_ORDER=\"0\" TYPE=\"0\" START=\"%d.%06d\" LEN=\"0.000000\" "
            "REPEATS=\"-1\" HOTCUE=\"%d\"></CUE_V2>\n",
            static_cast<int>(rng() % 300000), static_cast<int>(rng() % 1000000), c);
    }
    if (stem_kind < 5) w.put("<STEMS STEMS=\"%s\"></STEMS>\n", kStemsJson);
    w.put("</ENTRY>\n");
}

}  // namespace

// entries and targets must not be negative, as both become vector sizes. Files of the same name in
// the folder are overwritten; the name holds the number of entries but not the targets or the
// seed, so runs that differ only in those replace each other's files.
GeneratedFiles generate(const std::string& folder, int entries, int targets, uint64_t seed) {
    std::filesystem::create_directories(folder);
    GeneratedFiles files{folder + "/collection-" + std::to_string(entries) + ".nml",
                         folder + "/stems to remove-" + std::to_string(entries) + ".nml"};
    std::mt19937_64 rng(seed);
    std::vector<Track> tracks;
    tracks.reserve(static_cast<size_t>(entries));
    for (int i = 0; i < entries; ++i) tracks.push_back(make_track(rng, i));

    {
        // The block ends the Writer's life, which flushes and closes the collection before the
        // playlist is begun.
        Writer w(files.collection);
        write_head(w);
        w.put("<COLLECTION ENTRIES=\"%d\">", entries);
        for (int i = 0; i < entries; ++i) write_entry(w, rng, tracks[static_cast<size_t>(i)], i);
        w.put(
            "</COLLECTION>\n<SETS ENTRIES=\"0\"></SETS>\n<PLAYLISTS><NODE TYPE=\"FOLDER\" NAME=\"$ROOT\">"
            "<SUBNODES COUNT=\"0\"></SUBNODES>\n</NODE>\n</PLAYLISTS>\n<INDEXING></INDEXING>\n</NML>\n");
    }

    // Shuffling all indices and keeping the first ones gives distinct tracks in random order. With
    // 5 entries and 2 targets, an order of 3, 0, 4, 1, 2 leaves 3 and 0; asking for 10 of 5 gives
    // all five.
    std::vector<int> chosen(static_cast<size_t>(entries));
    std::iota(chosen.begin(), chosen.end(), 0);
    std::shuffle(chosen.begin(), chosen.end(), rng);
    chosen.resize(static_cast<size_t>(std::min(targets, entries)));
    {
        // Traktor exports the playlist's tracks as a collection of their own, then the playlist.
        Writer w(files.playlist);
        write_head(w);
        w.put("<COLLECTION ENTRIES=\"%d\">", static_cast<int>(chosen.size()));
        // The track's own index is passed, not its place in the playlist, so the ALBUM track
        // number is the same in both files.
        for (int i : chosen) write_entry(w, rng, tracks[static_cast<size_t>(i)], i);
        w.put(
            "</COLLECTION>\n<SETS ENTRIES=\"0\"></SETS>\n<PLAYLISTS><NODE TYPE=\"FOLDER\" NAME=\"$ROOT\">"
            "<SUBNODES COUNT=\"1\"><NODE TYPE=\"PLAYLIST\" NAME=\"stems to remove\">"
            "<PLAYLIST ENTRIES=\"%d\" TYPE=\"LIST\" UUID=\"5f0c3a9e2b7d4e61a8c90d12e3f4a5b6\">",
            static_cast<int>(chosen.size()));
        // Same tracks and order as the entries above, so both ENTRIES counts hold.
        for (int i : chosen) {
            w.put("<ENTRY><PRIMARYKEY TYPE=\"TRACK\" KEY=\"%s\"></PRIMARYKEY>\n</ENTRY>\n",
                  tracks[static_cast<size_t>(i)].key().c_str());
        }
        w.put("</PLAYLIST>\n</NODE>\n</SUBNODES>\n</NODE>\n</PLAYLISTS>\n<INDEXING></INDEXING>\n</NML>\n");
    }
    return files;
}

}  // namespace quarnelle::bench
