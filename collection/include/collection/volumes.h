#pragma once
// The volumes a collection's tracks stand on, as Traktor names them ("D:" on Windows, "Macintosh
// HD" or "Tunes" on macOS), so that a track path can be shown as the DJ's own system writes it:
// "D:\Music\a.mp3", "/Users/dj/a.mp3" on a Mac's startup volume, "/Volumes/Tunes/a.mp3" on
// another. Track paths stay as they are everywhere else; this is only how they are shown.

#include <set>
#include <string>
#include <string_view>

namespace quarnelle {

class Volumes {
public:
    // Counts the track path of a collection entry: "/Volumes/{volume}/…" names a volume; one whose
    // tracks lie in "Users/" is a Mac's startup volume (home folders are there).
    void add(std::string_view track_path);
    // Takes the volumes another part of the same collection found.
    void merge(const Volumes& other);

    // `track_path` as the DJ's system writes it, decided by the volumes the collection names (not
    // by the system quarnelle runs on): a track path, "/Volumes/D:/Music/a.mp3", or a key form,
    // "/D/Music/a.mp3", on a drive letter "D:" gives "D:\Music\a.mp3"; on the startup volume
    // "/Users/dj/a.mp3"; on another named volume "/Volumes/Tunes/a.mp3". A path on no volume the
    // collection names stays as it is, but for a key form's drive letter in a collection on
    // drive letters ("/E/Promos/a.mp3" gives "E:\Promos\a.mp3").
    std::string display(std::string_view track_path) const;
    // The way back from what the window shows and copies to a track path, for a path the DJ
    // pastes or types: "D:\Music\a.mp3" (or "d:/Music/a.mp3") gives "/Volumes/D:/Music/a.mp3" with
    // the collection's letter, "/Users/dj/a.mp3" the same path on the collection's one startup
    // volume, and a key form ("/D/Music/a.mp3", "/Tunes/a.mp3") the track path on the volume the
    // collection names. A track path, and a path on no volume it knows, stay as they are. Two
    // paths the window shows alike come back alike: track_path(display(p)) == track_path(p).
    std::string track_path(std::string_view shown) const;

    bool operator==(const Volumes&) const = default;

private:
    // True when the collection names a Windows drive.
    bool has_drives() const;
    // The one volume that is not a drive and holds home folders; null for none or several.
    const std::string* startup_volume() const;

    std::set<std::string, std::less<>> names_;
    std::set<std::string, std::less<>> startup_;
};

}  // namespace quarnelle
