/*
 * Pins down, as tables of input and expected text, how the parts of a location and the keys of
 * playlists become track paths, how a path is normalized as plain text and how an output file gets
 * its name. The last tests work on state: Volumes is first fed track paths with add(), and what it
 * was fed decides how display() and track_path() read a path. These two must undo each other,
 * which the second Volumes test checks as a round trip.
 */
#include "collection/paths.h"

#include <gtest/gtest.h>

#include "collection/volumes.h"

namespace quarnelle {
namespace {

using Opt = std::optional<std::string_view>;

// An absent part and an empty one are different inputs, hence the optionals. They hold views, so a
// case must be built from text that outlives it, as the literals below do.
struct BuildPathCase {
    Opt dir, file, volume;
    std::string expected;
};

// A given volume becomes "/Volumes/<volume>" in front. Without one, only a first folder spelled
// exactly "Media Audio" or "- Audio -" brings a volume with it, so "media audio" stays a plain
// folder. Dots are resolved after the volume is in place: "/:../:../:x/:" on "V" climbs from
// /Volumes/V to the root and gives "/x/f.mp3". A colon separates folders in a file name ("b:c.mp3"
// gives "b/c.mp3") but stays in a volume name ("Disk:2").
TEST(BuildPath, LocationsBecomeTrackPaths) {
    const BuildPathCase cases[] = {
        {"/:Users/:dj/:Songs/:", "a.mp3", "Work Disk", "/Volumes/Work Disk/Users/dj/Songs/a.mp3"},
        {"/:Users/:dj/:Songs/:", "a.mp3", {}, "/Users/dj/Songs/a.mp3"},
        {"/:- Audio -/:Artist/:", "Track.mp3", "Media Audio", "/Volumes/Media Audio/- Audio -/Artist/Track.mp3"},
        {"/:- Audio -/:Artist/:", "Track.mp3", {}, "/Volumes/Media Audio/- Audio -/Artist/Track.mp3"},
        {"/:Media Audio/:x/:", "y.mp3", {}, "/Volumes/Media Audio/x/y.mp3"},
        {"Media Audio/:Sets/:../:Live/:", "b.wav", {}, "/Volumes/Media Audio/Live/b.wav"},
        {"media audio/:x/:", "f.mp3", {}, "/media audio/x/f.mp3"},
        {{}, "/x.mp3", "/Ext/", "/Volumes/Ext/x.mp3"},
        {{}, "Media Audio/:x.mp3", {}, "/Volumes/Media Audio/x.mp3"},
        {"/:Songs/:", "x.mp3", "Disk:2", "/Volumes/Disk:2/Songs/x.mp3"},
        {"/:a/:", "b:c.mp3", {}, "/a/b/c.mp3"},
        {"/:a/:./:b/:", "c.mp3", {}, "/a/b/c.mp3"},
        {"/:../:../:x/:", "f.mp3", "V", "/x/f.mp3"},
        {{}, {}, "V", "/Volumes/V"},
        {{}, {}, {}, "/"},
        // Whitespace is trimmed before quotes go, so whitespace inside quotes survives.
        {" \"/:Users/:dj/:\" ", "f.mp3", {}, "/Users/dj/f.mp3"},
        {"\"' a '\"", "f.mp3", {}, "/ a /f.mp3"},
        {"/:Songs/:", "   ", {}, "/Songs"},
        {"\u00a0/:x/:\u3000", "\u2003f.mp3\u0085", {}, "/x/f.mp3"},
        {"C:\\Music\\", "a.mp3", {}, "/C/Music/a.mp3"},
    };
    for (const auto& c : cases) {
        // Absent parts print as "<absent>", so a failing row shows whether a part was missing or
        // empty.
        EXPECT_EQ(build_path(c.dir, c.file, c.volume), c.expected)
            << "dir=" << c.dir.value_or("<absent>") << " file=" << c.file.value_or("<absent>");
    }
}

// Keys are treated more literally than locations: blanks are not trimmed, ".." and a final slash
// stay, and a colon splits even a volume name, so "Disk:2" becomes "Disk/2". An ordinary volume
// gets no "/Volumes" either. One track can thus have two forms: "/Work Disk/Users/dj/Songs/a.mp3"
// from its key and "/Volumes/Work Disk/Users/dj/Songs/a.mp3" from its location.
TEST(NormalizePrimaryKey, KeysBecomeTrackPaths) {
    const std::pair<Opt, std::string> cases[] = {
        {"Media Audio/:- Audio -/:Artist/:Track.mp3", "/Volumes/Media Audio/- Audio -/Artist/Track.mp3"},
        {"- Audio -/:Artist/:Track.mp3", "/Volumes/Media Audio/- Audio -/Artist/Track.mp3"},
        {"Work Disk/:Users/:dj/:Songs/:a.mp3", "/Work Disk/Users/dj/Songs/a.mp3"},
        {"Volumes/:X/:y.mp3", "/Volumes/X/y.mp3"},
        {"/Volumes/Ext/x.mp3", "/Volumes/Ext/x.mp3"},
        {"//Media Audio//x.mp3", "/Volumes/Media Audio/x.mp3"},
        {"Media Audio/:a/:../:b.mp3", "/Volumes/Media Audio/a/../b.mp3"},
        {"Media Audio/:folder/:", "/Volumes/Media Audio/folder/"},
        {"media audio/:x.mp3", "/media audio/x.mp3"},
        {"", "/"},
        {{}, "/"},
        {"  Media Audio/:x.mp3", "/  Media Audio/x.mp3"},
        {"/Volumes/Disk:2/Songs/x.mp3", "/Volumes/Disk/2/Songs/x.mp3"},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(normalize_primarykey(key), expected) << key.value_or("<absent>");
    }
}

// Holds for paths without a colon; the "Disk:2" row above shows one that does change.
TEST(NormalizePrimaryKey, LeavesBuiltPathsAlone) {
    for (std::string p : {"/Volumes/Work Disk/Users/dj/a.mp3", "/Users/dj/Songs/a.mp3", "/"}) {
        EXPECT_EQ(normalize_primarykey(p), p);
    }
}

// Only the text counts, no folder has to exist. At the root a ".." has nowhere to go and is
// dropped, but in a relative path it must stay: in "a/../.." the first one cancels "a" and the
// second is left. Exactly two leading slashes are kept, while three collapse to one.
TEST(LexicalNormalize, PosixRules) {
    const std::pair<std::string, std::string> cases[] = {
        {"/a/./b/../c/", "/a/c"},
        {"/..", "/"},
        {"///a", "/a"},
        {"//a//b", "//a/b"},
        {"a/../..", ".."},
        {"", "."},
        {"./", "."},
        {"a/b/../../..", ".."},
        {"/a/b/..", "/a"},
        {"../a", "../a"},
        {"/Volumes/Media Audio/a/../b.mp3", "/Volumes/Media Audio/b.mp3"},
    };
    for (const auto& [in, expected] : cases) EXPECT_EQ(lexical_normalize(in), expected) << in;
}

// A mixed run of separators counts as one: the two colons and two backslashes after "a" give a
// single slash, and so does ":/". A separator at the end stays as a slash.
TEST(CleanTokens, ColonsAndBackslashesBecomeSingleSlashes) {
    EXPECT_EQ(clean_tokens(""), "");
    EXPECT_EQ(clean_tokens("/:Users/:dj/:"), "/Users/dj/");
    EXPECT_EQ(clean_tokens("a::\\\\b:/c"), "a/b/c");
}

// Only the last extension of the file name is replaced, whatever its case. Leading dots begin a
// name rather than an extension, so ".nml" is kept whole, while ".hidden.nml" loses its ".nml". A
// name already ending in ".fixed.nml" gets a second ".fixed", so the result still differs from the
// input.
TEST(FixedOutputPath, Table) {
    const std::pair<std::string, std::string> cases[] = {
        {"/data/collection.nml", "/data/collection.fixed.nml"},
        {"/data/collection.NML", "/data/collection.fixed.nml"},
        {"/data/my.lib.nml", "/data/my.lib.fixed.nml"},
        {"/data/collection", "/data/collection.fixed.nml"},
        {"/data.old/collection", "/data.old/collection.fixed.nml"},
        {"/data/.nml", "/data/.nml.fixed.nml"},
        {"/data/..nml", "/data/..nml.fixed.nml"},
        {"/data/.hidden.nml", "/data/.hidden.fixed.nml"},
        {"/data/x.", "/data/x.fixed.nml"},
        {"/data/x.fixed.nml", "/data/x.fixed.fixed.nml"},
        {"collection.nml", "collection.fixed.nml"},
        {"rel/dir/c.nml", "rel/dir/c.fixed.nml"},
#ifdef _WIN32
        // Windows separates folders with "\\" too: the dot of a folder is no extension.
        {"C:\\Music\\v1.2\\collection", "C:\\Music\\v1.2\\collection.fixed.nml"},
        {"C:\\Music\\collection.nml", "C:\\Music\\collection.fixed.nml"},
#endif
    };
    for (const auto& [main, expected] : cases) EXPECT_EQ(fixed_output_path(main), expected) << main;
}

// Paths as the DJ's system writes them, decided by the volumes the collection names.
TEST(Volumes, ShowPathsAsTheDjsSystemWritesThem) {
    // Two drives, a volume with a track under /Users, and one without. The first volume is shown
    // from the root, the other keeps its "/Volumes/".
    Volumes volumes;
    for (const char* track : {"/Volumes/D:/Traktor_Library/Shogun/a.stem.mp4", "/Volumes/C:/Users/dj/Music/b.mp3",
                              "/Volumes/Macintosh HD/Users/dj/Music/c.mp3", "/Volumes/Tunes/Crates/d.mp3"}) {
        volumes.add(track);
    }
    const std::pair<const char*, const char*> cases[] = {
        // Track paths of the collection.
        {"/Volumes/D:/Traktor_Library/Shogun/Technimatic_-_Dirty_Hands.stem.mp4",
         "D:\\Traktor_Library\\Shogun\\Technimatic_-_Dirty_Hands.stem.mp4"},
        {"/Volumes/Macintosh HD/Users/dj/Music/c.mp3", "/Users/dj/Music/c.mp3"},
        {"/Volumes/Tunes/Crates/d.mp3", "/Volumes/Tunes/Crates/d.mp3"},
        // Playlist keys: the volume without "/Volumes/", a drive without its colon.
        {"/D/Traktor_Library/x.mp3", "D:\\Traktor_Library\\x.mp3"},
        {"/C/Users/dj/y.mp3", "C:\\Users\\dj\\y.mp3"},
        {"/Macintosh HD/Users/dj/Music/c.mp3", "/Users/dj/Music/c.mp3"},
        {"/Tunes/Crates/d.mp3", "/Volumes/Tunes/Crates/d.mp3"},
        // A drive the collection has no track on, in a collection on drive letters.
        {"/E/Downloads/Promos/z.mp3", "E:\\Downloads\\Promos\\z.mp3"},
        // Volumes the collection does not name stay as they are.
        {"/Volumes/Other/z.mp3", "/Volumes/Other/z.mp3"},
        {"/Users/dj/z.mp3", "/Users/dj/z.mp3"},
        {"relative.mp3", "relative.mp3"},
    };
    for (const auto& [track, shown] : cases) EXPECT_EQ(volumes.display(track), shown) << track;
    // With nothing added there is no drive to go by, so "/D" is not turned into a drive letter.
    EXPECT_EQ(Volumes().display("/D/x.mp3"), "/D/x.mp3");
    // A Mac's collection: a one-letter volume stays a volume.
    Volumes mac;
    mac.add("/Volumes/Macintosh HD/Users/dj/Music/c.mp3");
    EXPECT_EQ(mac.display("/E/Music/z.mp3"), "/E/Music/z.mp3");
}

// A path as the window shows it, or as the DJ types it, back to its track path; every form the
// window shows alike comes back to one path.
TEST(Volumes, TakeShownPathsBackToTrackPaths) {
    Volumes volumes;
    for (const char* track : {"/Volumes/D:/Traktor_Library/Shogun/a.stem.mp4", "/Volumes/C:/Users/dj/Music/b.mp3",
                              "/Volumes/Macintosh HD/Users/dj/Music/c.mp3", "/Volumes/Tunes/Crates/d.mp3"}) {
        volumes.add(track);
    }
    // The shown form comes first here, the track path second. A drive letter is accepted in either
    // case and comes back in upper case; "Dx:" is no drive, so that path returns untouched,
    // backslash included.
    const std::pair<const char*, const char*> cases[] = {
        {"D:\\Traktor_Library\\Shogun\\a.stem.mp4", "/Volumes/D:/Traktor_Library/Shogun/a.stem.mp4"},
        {"d:/Traktor_Library/Shogun/a.stem.mp4", "/Volumes/D:/Traktor_Library/Shogun/a.stem.mp4"},
        {"E:\\Promos\\z.mp3", "/Volumes/E:/Promos/z.mp3"},
        {"/D/Traktor_Library/x.mp3", "/Volumes/D:/Traktor_Library/x.mp3"},
        {"/d/Traktor_Library/x.mp3", "/Volumes/D:/Traktor_Library/x.mp3"},
        {"/E/Promos/z.mp3", "/Volumes/E:/Promos/z.mp3"},
        {"/Users/dj/Music/c.mp3", "/Volumes/Macintosh HD/Users/dj/Music/c.mp3"},
        {"/Macintosh HD/Users/dj/Music/c.mp3", "/Volumes/Macintosh HD/Users/dj/Music/c.mp3"},
        {"/Tunes/Crates/d.mp3", "/Volumes/Tunes/Crates/d.mp3"},
        {"/Volumes/Other/z.mp3", "/Volumes/Other/z.mp3"},
        {"relative.mp3", "relative.mp3"},
        {"Dx:\\a.mp3", "Dx:\\a.mp3"},
    };
    for (const auto& [shown, track] : cases) {
        EXPECT_EQ(volumes.track_path(shown), track) << shown;
        // The round trip is compared with track_path() of the same input, since an input may
        // itself be a short form. For example "/D/Traktor_Library/x.mp3" is displayed as
        // "D:\Traktor_Library\x.mp3", and both lead to "/Volumes/D:/Traktor_Library/x.mp3".
        EXPECT_EQ(volumes.track_path(volumes.display(track)), volumes.track_path(track)) << track;
        EXPECT_EQ(volumes.track_path(volumes.display(shown)), volumes.track_path(shown)) << shown;
    }
    // Two startup volumes: a path from the root names neither.
    Volumes two = volumes;
    // Added to a copy, so this one track is the only difference from the table above, where the
    // same path came back on Macintosh HD.
    two.add("/Volumes/Backup HD/Users/dj/e.mp3");
    EXPECT_EQ(two.track_path("/Users/dj/Music/c.mp3"), "/Users/dj/Music/c.mp3");
    // Without a drive in the collection a one-letter key is a volume, as display() reads it.
    Volumes mac;
    mac.add("/Volumes/Macintosh HD/Users/dj/Music/c.mp3");
    // The path is taken from the root of the only startup volume, and display() takes that prefix
    // off again.
    EXPECT_EQ(mac.track_path("/E/Music/z.mp3"), "/Volumes/Macintosh HD/E/Music/z.mp3");
    EXPECT_EQ(mac.display(mac.track_path("/E/Music/z.mp3")), "/E/Music/z.mp3");
}

}  // namespace
}  // namespace quarnelle
