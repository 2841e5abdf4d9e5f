<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/outcome_box.cpp" line="+12"/>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quarnelle</name>
    <message>
        <location filename="../commands/messages.cpp" line="+20"/>
        <location line="+459"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="-450"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>playlists found: %1</source>
        <translation>gefundene Playlists: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>preview ✓  in playlist: %1 • need removal: %2</source>
        <translation>Vorschau ✓  in der Playlist: %1 • zu bereinigen: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not in collection: %1 of %2 (check that the playlist was exported from this collection)</source>
        <translation>nicht in der Collection: %1 von %2 (prüfen Sie, ob die Playlist aus dieser Collection exportiert wurde)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>saved ✓  %1
in playlist: %2
need removal: %3
total entries scanned: %4
modified entries: %5
STEMS nodes removed: %6
flags cleared: %7
ratings cleared: %8
verified ✓  %9 collection entries read back from the saved file</source>
        <translation>gespeichert ✓  %1
in der Playlist: %2
zu bereinigen: %3
Einträge insgesamt gelesen: %4
geänderte Einträge: %5
entfernte STEMS-Knoten: %6
gelöschte Flags: %7
gelöschte Ratings: %8
geprüft ✓  %9 Collection-Einträge aus der gespeicherten Datei zurückgelesen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>to use it: quit Traktor first, keep %1 as a backup (copy it elsewhere),
then rename %2 to %1 and start Traktor again</source>
        <translation>zur Verwendung: zuerst Traktor beenden, %1 als Backup behalten (an einen anderen Ort kopieren),
dann %2 in %1 umbenennen und Traktor wieder starten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No entry that the last preview named still carries stem markers in
%1
so no file was written.

The collection may have changed since the preview, or it is another file than the one previewed. Click Preview to look again.</source>
        <translation>Kein Eintrag aus der letzten Vorschau trägt noch Stem-Kennzeichen in
%1
daher wurde keine Datei geschrieben.

Die Collection hat sich seit der Vorschau vielleicht geändert, oder es ist eine andere Datei als die der Vorschau. Klicken Sie auf Vorschau, um erneut nachzusehen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>nothing written: no entry named by the last preview carries stem markers in %1 — preview again</source>
        <translation>nichts geschrieben: kein Eintrag aus der letzten Vorschau trägt Stem-Kennzeichen in %1 — Vorschau wiederholen</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>none of the %n tracks of the playlist is in the collection: probably the playlist was exported from another collection, or the collection&apos;s folder paths differ (a macOS export against a Windows collection)</source>
        <translation>
            <numerusform>die Playlist hat %n Track, und er ist nicht in der Collection: Wahrscheinlich wurde die Playlist aus einer anderen Collection exportiert, oder die Ordnerpfade der Collection unterscheiden sich (ein macOS-Export gegen eine Windows-Collection)</numerusform>
            <numerusform>keiner der %n Tracks der Playlist ist in der Collection: Wahrscheinlich wurde die Playlist aus einer anderen Collection exportiert, oder die Ordnerpfade der Collection unterscheiden sich (ein macOS-Export gegen eine Windows-Collection)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a rekordbox library</source>
        <translation>eine rekordbox-Bibliothek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an iTunes or Music library</source>
        <translation>eine iTunes- oder Musik-Mediathek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a VirtualDJ database</source>
        <translation>eine VirtualDJ-Datenbank</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the collection %1 is %2 (its root element is &lt;%3&gt;), not a Traktor file: choose Traktor&apos;s collection.nml instead</source>
        <translation>die Collection %1 ist %2 (ihr Wurzelelement ist &lt;%3&gt;), keine Traktor-Datei: Wählen Sie stattdessen Traktors collection.nml</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the playlist file %1 is %2 (its root element is &lt;%3&gt;), not a Traktor file: choose Traktor&apos;s playlist export (.nml) instead</source>
        <translation>die Playlist-Datei %1 ist %2 (ihr Wurzelelement ist &lt;%3&gt;), keine Traktor-Datei: Wählen Sie stattdessen einen Playlist-Export aus Traktor (.nml)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the collection %1 does not look like a Traktor file: its root element is &lt;%2&gt;, not &lt;NML&gt;</source>
        <translation>die Collection %1 sieht nicht wie eine Traktor-Datei aus: Ihr Wurzelelement ist &lt;%2&gt;, nicht &lt;NML&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the playlist file %1 does not look like a Traktor file: its root element is &lt;%2&gt;, not &lt;NML&gt;</source>
        <translation>die Playlist-Datei %1 sieht nicht wie eine Traktor-Datei aus: Ihr Wurzelelement ist &lt;%2&gt;, nicht &lt;NML&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no playlist &quot;%1&quot; in %2; it has no playlists</source>
        <translation>keine Playlist „%1“ in %2; die Datei hat keine Playlists</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>no playlist &quot;%1&quot; in %2; it has %3 and %n more</source>
        <translation>
            <numerusform>keine Playlist „%1“ in %2; die Datei hat %3 und %n weitere</numerusform>
            <numerusform>keine Playlist „%1“ in %2; die Datei hat %3 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no playlist &quot;%1&quot; in %2; it has %3</source>
        <translation>keine Playlist „%1“ in %2; die Datei hat %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>note: the last preview was made for %1 with %2</source>
        <translation>Hinweis: die letzte Vorschau wurde für %1 mit %2 erstellt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>note: the last preview was made for %1 with %2 (playlist &quot;%3&quot;)</source>
        <translation>Hinweis: die letzte Vorschau wurde für %1 mit %2 erstellt (Playlist „%3“)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Traktor is running (%1): quit Traktor first. Traktor writes its collection when it quits, which would undo the swap.</source>
        <translation>Traktor läuft (%1): Beenden Sie zuerst Traktor. Traktor schreibt beim Beenden seine Collection, was den Austausch zunichtemachen würde.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Traktor is running (%1): quit Traktor first. Traktor writes its collection when it quits, which would undo the restore.</source>
        <translation>Traktor läuft (%1): Beenden Sie zuerst Traktor. Traktor schreibt beim Beenden seine Collection, was die Wiederherstellung zunichtemachen würde.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot tell whether Traktor is running: the list of running programs cannot be read. Traktor writes its collection when it quits, which would undo the swap, so nothing was changed; make sure Traktor is closed, then try again.</source>
        <translation>Es lässt sich nicht feststellen, ob Traktor läuft: Die Liste der laufenden Programme kann nicht gelesen werden. Traktor schreibt beim Beenden seine Collection, was den Austausch zunichtemachen würde, daher wurde nichts geändert; stellen Sie sicher, dass Traktor geschlossen ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot tell whether Traktor is running: the list of running programs cannot be read. Traktor writes its collection when it quits, which would undo the restore, so nothing was changed; make sure Traktor is closed, then try again.</source>
        <translation>Es lässt sich nicht feststellen, ob Traktor läuft: Die Liste der laufenden Programme kann nicht gelesen werden. Traktor schreibt beim Beenden seine Collection, was die Wiederherstellung zunichtemachen würde, daher wurde nichts geändert; stellen Sie sicher, dass Traktor geschlossen ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is empty, so it was not put back and nothing was changed</source>
        <translation>%1 ist leer, daher wurde die Datei nicht wiederhergestellt und nichts geändert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not an XML file, so not a Traktor collection, so it was not put back and nothing was changed</source>
        <translation>%1 ist keine XML-Datei und damit keine Traktor-Collection, daher wurde die Datei nicht wiederhergestellt und nichts geändert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be read completely (%2): it may be cut short, so it was not put back and nothing was changed</source>
        <translation>%1 kann nicht vollständig gelesen werden (%2): Die Datei ist vielleicht abgeschnitten, daher wurde sie nicht wiederhergestellt und nichts geändert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is broken (%2), so it was not put back and nothing was changed</source>
        <translation>%1 ist beschädigt (%2), daher wurde die Datei nicht wiederhergestellt und nichts geändert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a Traktor collection: its root element is &lt;%2&gt;, not &lt;NML&gt;, so it was not put back and nothing was changed</source>
        <translation>%1 ist keine Traktor-Collection: Ihr Wurzelelement ist &lt;%2&gt;, nicht &lt;NML&gt;, daher wurde die Datei nicht wiederhergestellt und nichts geändert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a Traktor collection: it has no COLLECTION, so it was not put back and nothing was changed</source>
        <translation>%1 ist keine Traktor-Collection: Sie hat kein COLLECTION-Element, daher wurde die Datei nicht wiederhergestellt und nichts geändert</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 is a playlist export, not a collection (%Ln tracks), so it was not put back and nothing was changed</source>
        <translation>
            <numerusform>%1 ist ein Playlist-Export, keine Collection (%Ln Track), daher wurde die Datei nicht wiederhergestellt und nichts geändert</numerusform>
            <numerusform>%1 ist ein Playlist-Export, keine Collection (%Ln Tracks), daher wurde die Datei nicht wiederhergestellt und nichts geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%Ln tracks</source>
        <translation>
            <numerusform>%Ln Track</numerusform>
            <numerusform>%Ln Tracks</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds %2, less than half of the %3 in %4: tracks imported since would be gone</source>
        <translation>%1 enthält %2, weniger als die Hälfte der %3 in %4: seitdem importierte Tracks wären weg</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put the fixed collection in the place of your collection?

  collection: %1
  fixed file: %2
  backup of the collection goes to: %3

Traktor must be closed. &quot;undo swap&quot; puts the backup back.</source>
        <translation>Die bereinigte Collection an die Stelle Ihrer Collection setzen?

  Collection: %1
  bereinigte Datei: %2
  Backup der Collection kommt in: %3

Traktor muss geschlossen sein. „Austausch rückgängig“ stellt das Backup wieder her.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Put the collection back as it was before the swap?

  backup: %1
  collection: %2

The collection as it is now is backed up first, to %3. Traktor must be closed.</source>
        <translation>Die Collection wiederherstellen, wie sie vor dem Austausch war?

  Backup: %1
  Collection: %2

Die Collection, wie sie jetzt ist, wird zuerst gesichert, nach %3. Traktor muss geschlossen sein.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Put this backup back in the place of your collection?

  backup: %1
  collection: %2

The collection as it is now is backed up first, to %3. Traktor must be closed.</source>
        <translation>Dieses Backup an die Stelle Ihrer Collection zurücksetzen?

  Backup: %1
  Collection: %2

Die Collection, wie sie jetzt ist, wird zuerst gesichert, nach %3. Traktor muss geschlossen sein.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the files of the last preview: %1</source>
        <translation>die Dateien der letzten Vorschau: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the files of the last preview: %1 with %2</source>
        <translation>die Dateien der letzten Vorschau: %1 mit %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>found the newest Traktor&apos;s collection: %1 (choose another with &quot;select…&quot;)</source>
        <translation>neueste Traktor-Collection gefunden: %1 (eine andere mit „auswählen…“ wählen)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the last swap, into %1, can still be undone: &quot;undo swap&quot; puts back %2</source>
        <translation>der letzte Austausch, in %1, kann noch rückgängig gemacht werden: „Austausch rückgängig“ stellt %2 wieder her</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>swapped in: %1 now holds the fixed collection</source>
        <translation>ausgetauscht: %1 enthält jetzt die bereinigte Collection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>note: this volume cannot exchange two files in one step (FAT, exFAT or a network share?), so the collection was replaced right after a last look at it; keep Traktor and sync clients closed while swapping</source>
        <translation>Hinweis: dieses Laufwerk kann zwei Dateien nicht in einem Schritt tauschen (FAT, exFAT oder eine Netzwerkfreigabe?), daher wurde die Collection direkt nach einer letzten Prüfung ersetzt; halten Sie Traktor und Sync-Clients während des Austauschs geschlossen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backup of the collection as it was: %1</source>
        <translation>Backup der Collection, wie sie war: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to undo: %1 (once Traktor has saved the collection, this asks first: it would roll back what Traktor changed since)</source>
        <translation>zum Rückgängigmachen: %1 (sobald Traktor die Collection gespeichert hat, fragt dies zuerst: Es würde zurücknehmen, was Traktor seitdem geändert hat)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the collection changed while putting the backup back (Traktor or a sync client wrote it): it holds what that program wrote, and nothing was replaced. Quit Traktor and any sync client, then restore again.</source>
        <translation>die Collection hat sich während der Wiederherstellung geändert (Traktor oder ein Sync-Client hat sie geschrieben): Sie enthält, was dieses Programm geschrieben hat, und nichts wurde ersetzt. Beenden Sie Traktor und jeden Sync-Client, dann erneut wiederherstellen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the swap is done, but the folder %1 could not be synced: a power cut in the next moments could still undo it. The backup stays.</source>
        <translation>der Austausch ist erfolgt, aber der Ordner %1 konnte nicht synchronisiert werden: Ein Stromausfall in den nächsten Momenten könnte ihn noch zunichtemachen. Das Backup bleibt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the restore is done, but the folder %1 could not be synced: a power cut in the next moments could still undo it. The backup stays.</source>
        <translation>die Wiederherstellung ist erfolgt, aber der Ordner %1 konnte nicht synchronisiert werden: Ein Stromausfall in den nächsten Momenten könnte sie noch zunichtemachen. Das Backup bleibt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is written, but the folder %2 could not be synced: a power cut in the next moments could still undo it.</source>
        <translation>%1 ist geschrieben, aber der Ordner %2 konnte nicht synchronisiert werden: Ein Stromausfall in den nächsten Momenten könnte das noch zunichtemachen.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%Ln tracks added</source>
        <translation>
            <numerusform>%Ln Track hinzugefügt</numerusform>
            <numerusform>%Ln Tracks hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln tracks changed</source>
        <translation>
            <numerusform>%Ln Track geändert</numerusform>
            <numerusform>%Ln Tracks geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln tracks removed</source>
        <translation>
            <numerusform>%Ln Track entfernt</numerusform>
            <numerusform>%Ln Tracks entfernt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlists or settings changed</source>
        <translation>Playlists oder Einstellungen geändert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing but stem markers</source>
        <translation>nichts außer Stem-Kennzeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the collection %1 changed since quarnelle swapped the fixed collection in (Traktor saved it?): putting %2 back would roll back %3 since that backup. Nothing was changed.</source>
        <translation>die Collection %1 hat sich geändert, seit quarnelle die bereinigte Collection eingesetzt hat (von Traktor gespeichert?): %2 wiederherzustellen würde seit diesem Backup Folgendes zurücknehmen: %3. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the collection %1 changed since quarnelle last put a file in its place (Traktor saved it?): putting %2 back would roll back %3 since that backup. Nothing was changed.</source>
        <translation>die Collection %1 hat sich geändert, seit quarnelle zuletzt eine Datei an ihre Stelle gesetzt hat (von Traktor gespeichert?): %2 wiederherzustellen würde seit diesem Backup Folgendes zurücknehmen: %3. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>there is no collection %1 (a typo, or a drive not connected?), so nothing was put back</source>
        <translation>es gibt keine Collection %1 (ein Tippfehler oder ein nicht angeschlossenes Laufwerk?), daher wurde nichts wiederhergestellt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>put back: %1 holds the backup %2</source>
        <translation>wiederhergestellt: %1 enthält das Backup %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backup of the collection it replaced: %1</source>
        <translation>Backup der ersetzten Collection: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 — %2 playlists, both are used</source>
        <translation>%1 — %2 Playlists, beide werden verwendet</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 — %n playlists, all are used</source>
        <translation>
            <numerusform>%1 — %n Playlist, alle werden verwendet</numerusform>
            <numerusform>%1 — %n Playlists, alle werden verwendet</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>&quot;%1&quot; of the collection itself: the preview takes every track of every playlist of the collection (%Ln tracks in its playlists), and &quot;remove &amp; save&quot; would clean each of them that carries stem markers.

Preview every playlist, or choose one playlist first?</source>
        <translation>
            <numerusform>„%1“ der Collection selbst: Die Vorschau nimmt jeden Track jeder Playlist der Collection (%Ln Track in ihren Playlists), und „entfernen &amp; speichern“ würde jeden davon bereinigen, der Stem-Kennzeichen trägt.

Vorschau aller Playlists, oder zuerst eine Playlist wählen?</numerusform>
            <numerusform>„%1“ der Collection selbst: Die Vorschau nimmt jeden Track jeder Playlist der Collection (%Ln Tracks in ihren Playlists), und „entfernen &amp; speichern“ würde jeden davon bereinigen, der Stem-Kennzeichen trägt.

Vorschau aller Playlists, oder zuerst eine Playlist wählen?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; of the collection itself: the preview takes every track of every playlist of the collection, and &quot;remove &amp; save&quot; would clean each of them that carries stem markers.

Preview every playlist, or choose one playlist first?</source>
        <translation>„%1“ der Collection selbst: Die Vorschau nimmt jeden Track jeder Playlist der Collection, und „entfernen &amp; speichern“ würde jeden davon bereinigen, der Stem-Kennzeichen trägt.

Vorschau aller Playlists, oder zuerst eine Playlist wählen?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The playlist &quot;%1&quot; is not in %2 any more (renamed or removed in Traktor?), so the preview shows no track.

Press &quot;%3&quot; to list the playlists the file has now.</source>
        <translation>Die Playlist „%1“ ist nicht mehr in %2 (in Traktor umbenannt oder entfernt?), daher zeigt die Vorschau keinen Track.

Klicken Sie auf „%3“, um die Playlists aufzulisten, die die Datei jetzt hat.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No track of the previewed playlist, every playlist of %1, carries stem markers; the fields now name another. Press &quot;preview&quot; to see what they name.</source>
        <translation>Kein Track der Playlist der Vorschau (alle Playlists von %1) trägt Stem-Kennzeichen; die Felder nennen jetzt eine andere. Klicken Sie auf „Vorschau“, um zu sehen, was sie nennen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No track of the previewed playlist, &quot;%1&quot;, carries stem markers; the fields now name another. Press &quot;preview&quot; to see what they name.</source>
        <translation>Kein Track der Playlist der Vorschau, „%1“, trägt Stem-Kennzeichen; die Felder nennen jetzt eine andere. Klicken Sie auf „Vorschau“, um zu sehen, was sie nennen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  collection: %1
  playlist file: %2
  playlist: %3</source>
        <translation>  Collection: %1
  Playlist-Datei: %2
  Playlist: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The tables show the preview of
%1

but the fields now say
%2

Preview again to see what the fields name, or save the tracks of the earlier preview.</source>
        <translation>Die Tabellen zeigen die Vorschau von
%1

aber die Felder nennen jetzt
%2

Wiederholen Sie die Vorschau, um zu sehen, was die Felder nennen, oder speichern Sie die Tracks der früheren Vorschau.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlist file</source>
        <translation>Playlist-Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1  — the tables show the preview of %2 with %3; changed since: %4</source>
        <translation>%1  — die Tabellen zeigen die Vorschau von %2 mit %3; seitdem geändert: %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>swapped in: %1 no longer carries the stem markers of the tracks on the right</source>
        <translation>ausgetauscht: %1 trägt die Stem-Kennzeichen der Tracks rechts nicht mehr</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>swapped in: %1 no longer carries the stem markers of the tracks ticked on the right; %Ln tracks keep their markers by choice</source>
        <translation>
            <numerusform>ausgetauscht: %1 trägt die Stem-Kennzeichen der rechts angehakten Tracks nicht mehr; %Ln Track behält seine Kennzeichen bewusst</numerusform>
            <numerusform>ausgetauscht: %1 trägt die Stem-Kennzeichen der rechts angehakten Tracks nicht mehr; %Ln Tracks behalten ihre Kennzeichen bewusst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%Ln tracks cleaned</source>
        <translation>
            <numerusform>%Ln Track bereinigt</numerusform>
            <numerusform>%Ln Tracks bereinigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln kept their stem markers by choice</source>
        <translation>
            <numerusform>%Ln hat seine Stem-Kennzeichen bewusst behalten</numerusform>
            <numerusform>%Ln haben ihre Stem-Kennzeichen bewusst behalten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The fixed collection is now your collection:
  %1
%2.

The collection as it was is backed up in:
  %3

&quot;undo swap&quot; puts it back.</source>
        <translation>Die bereinigte Collection ist jetzt Ihre Collection:
  %1
%2.

Die Collection, wie sie war, ist gesichert in:
  %3

„Austausch rückgängig“ stellt sie wieder her.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The collection is back as it was before the swap:
  %1
put back from:
  %2</source>
        <translation>Die Collection ist wieder so, wie sie vor dem Austausch war:
  %1
wiederhergestellt aus:
  %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup is back in the place of your collection:
  %1
put back from:
  %2</source>
        <translation>Das Backup ist wieder an der Stelle Ihrer Collection:
  %1
wiederhergestellt aus:
  %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1

The collection it replaced is backed up in:
  %2</source>
        <translation>%1

Die ersetzte Collection ist gesichert in:
  %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>press &quot;undo swap&quot;, or run %1 restore &quot;%2&quot; &quot;%3&quot;</source>
        <translation>klicken Sie auf „Austausch rückgängig“ oder führen Sie %1 restore &quot;%2&quot; &quot;%3&quot; aus</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>another quarnelle command (in another window or the companion) is swapping or restoring the collection %1 right now, so the swap changed nothing: let that one finish, then try again</source>
        <translation>ein anderer quarnelle-Befehl (in einem anderen Fenster oder im Begleitprogramm) tauscht die Collection %1 gerade aus oder stellt sie wieder her, daher hat der Austausch nichts geändert: Lassen Sie ihn fertig werden und versuchen Sie es dann erneut</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>another quarnelle command (in another window or the companion) is swapping or restoring the collection %1 right now, so the restore changed nothing: let that one finish, then try again</source>
        <translation>ein anderer quarnelle-Befehl (in einem anderen Fenster oder im Begleitprogramm) tauscht die Collection %1 gerade aus oder stellt sie wieder her, daher hat die Wiederherstellung nichts geändert: Lassen Sie ihn fertig werden und versuchen Sie es dann erneut</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The last swap was of %1, not of the collection in the field (%2): an undo puts back only the collection the field names, so nothing was changed. Put %1 in the field to undo that swap.</source>
        <translation>Der letzte Austausch betraf %1, nicht die Collection im Feld (%2): Rückgängig stellt nur die Collection wieder her, die das Feld nennt, daher wurde nichts geändert. Tragen Sie %1 in das Feld ein, um diesen Austausch rückgängig zu machen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The remembered swap names the backup %1, which is not in the backup folder of %2: no swap of quarnelle&apos;s made it, so it is not used and nothing was changed. The collection&apos;s own backups are in &quot;backups…&quot;.</source>
        <translation>Der gemerkte Austausch nennt das Backup %1, das nicht im Backup-Ordner von %2 liegt: Kein Austausch von quarnelle hat es erstellt, daher wird es nicht verwendet und nichts wurde geändert. Die eigenen Backups der Collection finden Sie unter „Backups…“.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be written, so after a restart quarnelle cannot tell what Traktor changed since; the backups stay in &quot;backups…&quot;</source>
        <translation>%1 kann nicht geschrieben werden, daher kann quarnelle nach einem Neustart nicht erkennen, was Traktor seitdem geändert hat; die Backups bleiben unter „Backups…“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be written, so after a restart quarnelle cannot tell what Traktor changed since; the backups stay in &quot;backups…&quot; (%2)</source>
        <translation>%1 kann nicht geschrieben werden, daher kann quarnelle nach einem Neustart nicht erkennen, was Traktor seitdem geändert hat; die Backups bleiben unter „Backups…“ (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Drop one NML file, or the collection and a playlist export together: %n were dropped.</source>
        <translation>
            <numerusform>Legen Sie eine NML-Datei ab, oder die Collection und einen Playlist-Export zusammen: %n wurde abgelegt.</numerusform>
            <numerusform>Legen Sie eine NML-Datei ab, oder die Collection und einen Playlist-Export zusammen: %n wurden abgelegt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is a playlist export: it went into the playlist field</source>
        <translation>%1 ist ein Playlist-Export: Er wurde in das Playlist-Feld übernommen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the collection changed while it was read</source>
        <translation>die Collection hat sich geändert, während sie gelesen wurde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection changed while it was read, so its fixed copy was not kept; try again with Traktor closed</source>
        <translation>die Collection hat sich geändert, während sie gelesen wurde, daher wurde ihre bereinigte Kopie nicht behalten; bei geschlossenem Traktor erneut versuchen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the written file does not read back as meant: %1</source>
        <translation>die geschriebene Datei stimmt beim Zurücklesen nicht mit dem Gewollten überein: %1</translation>
    </message>
    <message>
        <location filename="../app/app.cpp" line="+80"/>
        <location filename="../commands/commands.cpp" line="+249"/>
        <location line="+16"/>
        <location line="+6"/>
        <source>reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>writing</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../commands/commands.cpp" line="+47"/>
        <location filename="../commands/swap.cpp" line="+110"/>
        <location line="+17"/>
        <source>checking</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../commands/swap.cpp" line="+33"/>
        <source>comparing</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../commands/swap.cpp" line="+149"/>
        <source>swapping</source>
        <translation>Austauschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../commands/placing.cpp" line="+248"/>
        <location filename="../commands/swap.cpp" line="+142"/>
        <location line="+14"/>
        <source>putting back</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>counting</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <location line="+761"/>
        <source>showing %1 of %2 • %3 of %4</source>
        <translation>%1 von %2 sichtbar • %3 von %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../commands/messages.cpp" line="-411"/>
        <source>kept by choice: %1</source>
        <translation>bewusst behalten: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/backups_window.cpp" line="+214"/>
        <source>Delete %n backups that quarnelle made (%1)?

%2

They cannot be brought back.</source>
        <translation>
            <numerusform>%n Backup von quarnelle löschen (%1)?

%2

Es kann nicht zurückgeholt werden.</numerusform>
            <numerusform>%n Backups von quarnelle löschen (%1)?

%2

Sie können nicht zurückgeholt werden.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/workflow.cpp" line="+258"/>
        <source>its playlists</source>
        <translation>eigene Playlists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scan playlists</source>
        <translation>Playlists lesen</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../commands/backing_up.cpp" line="+23"/>
        <source>&apos;%1&apos; changed before it was copied</source>
        <translation>&apos;%1&apos; hat sich vor dem Kopieren geändert</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot write in the folder of &apos;%1&apos;: %2</source>
        <translation>im Ordner von &apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>cannot copy &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <translation>&apos;%1&apos; kann nicht nach &apos;%2&apos; kopiert werden: %3</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the copy of &apos;%1&apos; does not read back as the file</source>
        <translation>die Kopie von &apos;%1&apos; stimmt beim Zurücklesen nicht mit der Datei überein</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the backup folder &apos;%1&apos; is reached through a symbolic link, which quarnelle does not follow there: make it a folder</source>
        <translation>der Backup-Ordner &apos;%1&apos; ist über einen symbolischen Link erreichbar, dem quarnelle dort nicht folgt: Machen Sie daraus einen echten Ordner</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create the folder &apos;%1&apos;: %2</source>
        <translation>der Ordner &apos;%1&apos; kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>backing up</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the folder %1 could not be synced</source>
        <translation>der Ordner %1 konnte nicht synchronisiert werden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot name the backup &apos;%1&apos;: %2</source>
        <translation>das Backup &apos;%1&apos; kann nicht benannt werden: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Could not back up the collection, so nothing was changed:
%1</source>
        <translation>Die Collection konnte nicht gesichert werden, daher wurde nichts geändert:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not back up the collection, so nothing was changed: %1</source>
        <translation>die Collection konnte nicht gesichert werden, daher wurde nichts geändert: %1</translation>
    </message>
    <message>
        <location filename="../commands/backups.cpp" line="+15"/>
        <source>Not deleted</source>
        <translation>Nicht gelöscht</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>quarnelle, before swap</source>
        <translation>quarnelle, vor dem Austausch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>quarnelle, before undo</source>
        <translation>quarnelle, vor dem Rückgängigmachen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>quarnelle, before restore</source>
        <translation>quarnelle, vor der Wiederherstellung</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is not a backup quarnelle made, so it stays</source>
        <translation>%1 ist kein Backup von quarnelle und bleibt daher</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot delete %1</source>
        <translation>%1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <location filename="../commands/commands.cpp" line="-282"/>
        <source>no file named</source>
        <translation>keine Datei angegeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>is no regular file</source>
        <translation>ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is empty; %1</source>
        <translation>die Datei ist leer; %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is not an XML file, so not a Traktor file: is it the right file? (%1)</source>
        <translation>die Datei ist keine XML-Datei und damit keine Traktor-Datei: Ist es die richtige Datei? (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it ends early at line %1: it may be incomplete (copied or saved only in part); %2 (%3)</source>
        <translation>die Datei endet vorzeitig in Zeile %1: Sie ist vielleicht unvollständig (nur teilweise kopiert oder gespeichert); %2 (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it ends early at line %1: it may be incomplete (copied or saved only in part) (%2)</source>
        <translation>die Datei endet vorzeitig in Zeile %1: Sie ist vielleicht unvollständig (nur teilweise kopiert oder gespeichert) (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it ends early: it may be incomplete (copied or saved only in part); %1 (%2)</source>
        <translation>die Datei endet vorzeitig: Sie ist vielleicht unvollständig (nur teilweise kopiert oder gespeichert); %1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it ends early: it may be incomplete (copied or saved only in part) (%1)</source>
        <translation>die Datei endet vorzeitig: Sie ist vielleicht unvollständig (nur teilweise kopiert oder gespeichert) (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is broken at line %1; %2 (%3)</source>
        <translation>die Datei ist in Zeile %1 beschädigt; %2 (%3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is broken; %1 (%2)</source>
        <translation>die Datei ist beschädigt; %1 (%2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its folder cannot be written (%1)</source>
        <translation>in ihren Ordner kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its folder does not exist</source>
        <translation>ihr Ordner existiert nicht</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&apos;%1&apos; is the main collection file</source>
        <translation>&apos;%1&apos; ist die Haupt-Collection-Datei</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Traktor keeps backups of it in %1, the newest %2 (%3)</source>
        <translation>Traktor bewahrt Backups davon in %1 auf, das neueste ist %2 (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Traktor keeps backups of it in %1</source>
        <translation>Traktor bewahrt Backups davon in %1 auf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>file: none (the field is empty)</source>
        <translation>Datei: keine (das Feld ist leer)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>file: %1 (%2)</source>
        <translation>Datei: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>file: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>cannot take the rights of the owner of %1 (run as root, quarnelle works on another user&apos;s collection as that user), so nothing was changed</source>
        <translation>die Rechte des Besitzers von %1 können nicht übernommen werden (als root gestartet, arbeitet quarnelle an der Collection eines anderen Benutzers als dieser Benutzer), daher wurde nichts geändert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot take the owner&apos;s rights</source>
        <translation>Besitzerrechte nicht übernehmbar</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>no entry named by the last preview carries stem markers</source>
        <translation>kein Eintrag aus der letzten Vorschau trägt Stem-Kennzeichen</translation>
    </message>
    <message>
        <location filename="../commands/include/commands/messages.h" line="+16"/>
        <source>Missing file</source>
        <translation>Datei fehlt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parse error</source>
        <translation>Einlesefehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a valid MAIN collection.nml</source>
        <translation>Bitte wählen Sie eine gültige HAUPT-collection.nml</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a valid PLAYLIST NML</source>
        <translation>Bitte wählen Sie eine gültige PLAYLIST-NML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please choose a valid playlist NML first.</source>
        <translation>Bitte wählen Sie zuerst eine gültige Playlist-NML.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to collect targets from subset:
%1</source>
        <translation>Die Ziel-Tracks der Playlist-Datei konnten nicht gesammelt werden:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to build preview:
%1</source>
        <translation>Die Vorschau konnte nicht erstellt werden:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to process MAIN NML:
%1</source>
        <translation>Die HAUPT-NML konnte nicht verarbeitet werden:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to write output:
%1</source>
        <translation>Die Ausgabe konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to read playlist file:
%1</source>
        <translation>Die Playlist-Datei konnte nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ready • choose files, preview, then remove &amp; save</source>
        <translation>bereit • Dateien wählen, Vorschau, dann entfernen &amp; speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no targets — click Preview first</source>
        <translation>keine Ziel-Tracks — zuerst auf Vorschau klicken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing to remove (need-removal list is empty)</source>
        <translation>nichts zu entfernen (die Liste der zu bereinigenden Tracks ist leer)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No targets</source>
        <translation>Keine Ziel-Tracks</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Preview first to load the playlist and detect targets.</source>
        <translation>Klicken Sie zuerst auf Vorschau, um die Playlist zu laden und die Ziel-Tracks zu finden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to do</source>
        <translation>Nichts zu tun</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No entries require changes based on the current playlist.</source>
        <translation>Nach der aktuellen Playlist muss kein Eintrag geändert werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing to remove: every track with stem markers is unticked (kept)</source>
        <translation>nichts zu entfernen: kein Track mit Stem-Kennzeichen ist angehakt (alle behalten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every track that carries stem markers is unticked in the right table, so each keeps its markers. Tick the tracks to clean.</source>
        <translation>Kein Track mit Stem-Kennzeichen ist in der rechten Tabelle angehakt, jeder behält daher seine Kennzeichen. Haken Sie die Tracks an, die bereinigt werden sollen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no &lt;PLAYLIST&gt; names found; using all tracks in subset</source>
        <translation>keine &lt;PLAYLIST&gt;-Namen gefunden; alle Tracks der Playlist-Datei werden verwendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;swap in…&quot; is not offered: the collection&apos;s folder cannot be written, so nothing can take its place there</source>
        <translation>„austauschen…“ wird nicht angeboten: In den Ordner der Collection kann nicht geschrieben werden, also kann dort nichts an ihre Stelle treten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection&apos;s own playlists: choose one; preview and save use the collection as the playlist file, no export needed</source>
        <translation>die eigenen Playlists der Collection: Wählen Sie eine; Vorschau und Speichern nutzen die Collection als Playlist-Datei, kein Export nötig</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing removed</source>
        <translation>Nichts entfernt</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Traktor is running</source>
        <translation>Traktor läuft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collection changed</source>
        <translation>Collection geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection changed since the fixed file was made (Traktor ran?): preview and save again</source>
        <translation>die Collection hat sich geändert, seit die bereinigte Datei erstellt wurde (lief Traktor?): Vorschau und Speichern wiederholen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the fixed file is gone or changed since it was saved: save again</source>
        <translation>die bereinigte Datei fehlt oder hat sich seit dem Speichern geändert: erneut speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup failed</source>
        <translation>Backup fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap failed</source>
        <translation>Austausch fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo failed</source>
        <translation>Rückgängig fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot restore</source>
        <translation>Wiederherstellen nicht möglich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Far fewer tracks</source>
        <translation>Weit weniger Tracks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot check for Traktor</source>
        <translation>Traktor kann nicht geprüft werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection changed since the swap (Traktor saved it?), so undoing the swap would lose what changed: nothing was changed. To go back to the collection as it was before the swap, put its backup back with &quot;backups…&quot;.</source>
        <translation>die Collection hat sich seit dem Austausch geändert (von Traktor gespeichert?), ein Rückgängigmachen würde die Änderungen verlieren: Es wurde nichts geändert. Um zur Collection von vor dem Austausch zurückzukehren, stellen Sie ihr Backup mit „Backups…“ wieder her.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the collection changed while swapping (Traktor or a sync client wrote it): it holds what that program wrote, and nothing was replaced. Quit Traktor and any sync client, then preview, save and swap again.</source>
        <translation>die Collection hat sich während des Austauschs geändert (Traktor oder ein Sync-Client hat sie geschrieben): Sie enthält, was dieses Programm geschrieben hat, und nichts wurde ersetzt. Beenden Sie Traktor und jeden Sync-Client, dann Vorschau, Speichern und Austausch wiederholen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Changed since</source>
        <translation>Seitdem geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No collection there</source>
        <translation>Dort ist keine Collection</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>stem files (.stem.mp4) stay on disk as they are: Traktor may read stem data back from a stem file when it analyses or imports that file again</source>
        <translation>Stem-Dateien (.stem.mp4) bleiben unverändert auf dem Datenträger: Traktor kann Stem-Daten aus einer Stem-Datei wieder einlesen, wenn es diese Datei erneut analysiert oder importiert</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>all playlists of the file</source>
        <translation>alle Playlists der Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>every playlist</source>
        <translation>jede Playlist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No playlist file is named: press &quot;its playlists&quot; to choose one of the collection&apos;s own playlists (no export needed), or &quot;select…&quot; for a playlist export.</source>
        <translation>Keine Playlist-Datei angegeben: Klicken Sie auf „eigene Playlists“, um eine der Playlists der Collection zu wählen (kein Export nötig), oder auf „auswählen…“ für einen Playlist-Export.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>or press &quot;swap in…&quot;: it checks that Traktor is closed, backs the collection up and puts the fixed file in its place</source>
        <translation>oder klicken Sie auf „austauschen…“: Es prüft, dass Traktor geschlossen ist, sichert die Collection und setzt die bereinigte Datei an ihre Stelle</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Every playlist of the collection</source>
        <translation>Alle Playlists der Collection</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Playlist not found</source>
        <translation>Playlist nicht gefunden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The fields changed since the preview</source>
        <translation>Die Felder haben sich seit der Vorschau geändert</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Swapped in</source>
        <translation>Ausgetauscht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap undone</source>
        <translation>Austausch rückgängig gemacht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup put back</source>
        <translation>Backup wiederhergestellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the backup folder</source>
        <translation>Backup-Ordner zeigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another quarnelle command at work</source>
        <translation>Ein anderer quarnelle-Befehl läuft</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot undo the swap</source>
        <translation>Rückgängig nicht möglich</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Drop one file</source>
        <translation>Eine Datei ablegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Both dropped files are playlist exports: drop the collection and one export.</source>
        <translation>Beide abgelegten Dateien sind Playlist-Exporte: Legen Sie die Collection und einen Export ab.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neither dropped file is a playlist export: drop the collection and one export.</source>
        <translation>Keine der abgelegten Dateien ist ein Playlist-Export: Legen Sie die Collection und einen Export ab.</translation>
    </message>
    <message>
        <location filename="../commands/placing.cpp" line="-170"/>
        <source>the system moved the collection aside to %1 and could not give it its name back</source>
        <translation>das System hat die Collection nach %1 verschoben und konnte ihr den Namen nicht zurückgeben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With Traktor closed, rename %1 to %2.</source>
        <translation>Benennen Sie bei geschlossenem Traktor %1 in %2 um.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>a write to the collection came in while swapping</source>
        <translation>während des Austauschs wurde in die Collection geschrieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot exchange the files back: %1</source>
        <translation>die Dateien können nicht zurückgetauscht werden: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What that program wrote is kept in %1: with Traktor closed, put it in the place of %2 if it is the newer collection.</source>
        <translation>Was dieses Programm geschrieben hat, liegt in %1: Setzen Sie es bei geschlossenem Traktor an die Stelle von %2, wenn es die neuere Collection ist.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&apos;%1&apos; does not read back as the file put in its place</source>
        <translation>&apos;%1&apos; stimmt beim Zurücklesen nicht mit der Datei überein, die an ihre Stelle gesetzt wurde</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>cannot replace &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>another program wrote the collection or put a file in its place meanwhile; what it holds now was left as it is</source>
        <translation>ein anderes Programm hat inzwischen die Collection geschrieben oder eine Datei an ihre Stelle gesetzt; ihr jetziger Inhalt blieb unverändert</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>there is no backup of it</source>
        <translation>es gibt kein Backup davon</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&apos;%1&apos; does not read back as the backup</source>
        <translation>&apos;%1&apos; stimmt beim Zurücklesen nicht mit dem Backup überein</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The swap failed, and the collection is as it was:
%1</source>
        <translation>Der Austausch ist fehlgeschlagen, die Collection ist unverändert:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The restore failed, and the collection is as it was:
%1</source>
        <translation>Die Wiederherstellung ist fehlgeschlagen, die Collection ist unverändert:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the swap failed, and the collection is as it was: %1</source>
        <translation>der Austausch ist fehlgeschlagen, die Collection ist unverändert: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the restore failed, and the collection is as it was: %1</source>
        <translation>die Wiederherstellung ist fehlgeschlagen, die Collection ist unverändert: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The swap failed, and the collection is back as it was:
%1</source>
        <translation>Der Austausch ist fehlgeschlagen, die Collection ist wieder wie vorher:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The restore failed, and the collection is back as it was:
%1</source>
        <translation>Die Wiederherstellung ist fehlgeschlagen, die Collection ist wieder wie vorher:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the swap failed, and the collection is back as it was: %1</source>
        <translation>der Austausch ist fehlgeschlagen, die Collection ist wieder wie vorher: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the restore failed, and the collection is back as it was: %1</source>
        <translation>die Wiederherstellung ist fehlgeschlagen, die Collection ist wieder wie vorher: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The swap failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place:
%1</source>
        <translation>Der Austausch ist fehlgeschlagen, und die Collection ist weg: Ein anderes Programm hat sie inzwischen entfernt, und nichts wurde an ihre Stelle gesetzt:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The restore failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place:
%1</source>
        <translation>Die Wiederherstellung ist fehlgeschlagen, und die Collection ist weg: Ein anderes Programm hat sie inzwischen entfernt, und nichts wurde an ihre Stelle gesetzt:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the swap failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place: %1</source>
        <translation>der Austausch ist fehlgeschlagen, und die Collection ist weg: Ein anderes Programm hat sie inzwischen entfernt, und nichts wurde an ihre Stelle gesetzt: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the restore failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place: %1</source>
        <translation>die Wiederherstellung ist fehlgeschlagen, und die Collection ist weg: Ein anderes Programm hat sie inzwischen entfernt, und nichts wurde an ihre Stelle gesetzt: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1
The backup stays: %2</source>
        <translation>%1
Das Backup bleibt: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; the backup stays: %2</source>
        <translation>%1; das Backup bleibt: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With Traktor closed, copy the backup %1 over %2.</source>
        <translation>Kopieren Sie bei geschlossenem Traktor das Backup %1 über %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The swap failed, and the collection could not be put back as it was:
%1
%2</source>
        <translation>Der Austausch ist fehlgeschlagen, und die Collection konnte nicht in den vorigen Zustand zurückgesetzt werden:
%1
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The restore failed, and the collection could not be put back as it was:
%1
%2</source>
        <translation>Die Wiederherstellung ist fehlgeschlagen, und die Collection konnte nicht in den vorigen Zustand zurückgesetzt werden:
%1
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The swap failed, and the collection could not be put back as it was:
%1
%2
%3</source>
        <translation>Der Austausch ist fehlgeschlagen, und die Collection konnte nicht in den vorigen Zustand zurückgesetzt werden:
%1
%2
%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The restore failed, and the collection could not be put back as it was:
%1
%2
%3</source>
        <translation>Die Wiederherstellung ist fehlgeschlagen, und die Collection konnte nicht in den vorigen Zustand zurückgesetzt werden:
%1
%2
%3</translation>
    </message>
    <message>
        <location filename="../commands/swap.cpp" line="-414"/>
        <source>the collection %1 is a folder, not a collection file, so the swap changed nothing: name the collection.nml file itself</source>
        <translation>die Collection %1 ist ein Ordner, keine Collection-Datei, daher hat der Austausch nichts geändert: Geben Sie die Datei collection.nml selbst an</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is a folder, not a collection file, so the restore changed nothing: name the collection.nml file itself</source>
        <translation>die Collection %1 ist ein Ordner, keine Collection-Datei, daher hat die Wiederherstellung nichts geändert: Geben Sie die Datei collection.nml selbst an</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the collection %1 is a symbolic link that leads to no file, so the swap changed nothing: name the collection.nml file itself</source>
        <translation>die Collection %1 ist ein symbolischer Link, der zu keiner Datei führt, daher hat der Austausch nichts geändert: Geben Sie die Datei collection.nml selbst an</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is a symbolic link that leads to no file, so the restore changed nothing: name the collection.nml file itself</source>
        <translation>die Collection %1 ist ein symbolischer Link, der zu keiner Datei führt, daher hat die Wiederherstellung nichts geändert: Geben Sie die Datei collection.nml selbst an</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is not a regular file (a device or a pipe?), so the swap changed nothing: name the collection.nml file itself</source>
        <translation>die Collection %1 ist keine reguläre Datei (ein Gerät oder eine Pipe?), daher hat der Austausch nichts geändert: Geben Sie die Datei collection.nml selbst an</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is not a regular file (a device or a pipe?), so the restore changed nothing: name the collection.nml file itself</source>
        <translation>die Collection %1 ist keine reguläre Datei (ein Gerät oder eine Pipe?), daher hat die Wiederherstellung nichts geändert: Geben Sie die Datei collection.nml selbst an</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>cannot move &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; kann nicht verschoben werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>copying</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot ready the fixed file, so nothing was changed: %1</source>
        <translation>die bereinigte Datei kann nicht vorbereitet werden, daher wurde nichts geändert: %1</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>no backup file %1</source>
        <translation>keine Backup-Datei %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is the collection itself</source>
        <translation>%1 ist die Collection selbst</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is a backup itself, not a collection to put a backup back into (the backup comes first, then the collection)</source>
        <translation>%1 ist selbst ein Backup, keine Collection, in die ein Backup zurückgespielt wird (zuerst das Backup, dann die Collection)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>cannot read the collection %1, so nothing was changed</source>
        <translation>die Collection %1 kann nicht gelesen werden, daher wurde nichts geändert</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>cannot copy the backup, so nothing was changed: %1</source>
        <translation>das Backup kann nicht kopiert werden, daher wurde nichts geändert: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>cannot put the backup in place: %1</source>
        <translation>das Backup kann nicht an seinen Platz gesetzt werden: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; does not read back as the backup %2</source>
        <translation>&apos;%1&apos; stimmt beim Zurücklesen nicht mit dem Backup %2 überein</translation>
    </message>
</context>
<context>
    <name>quarnelle::App</name>
    <message>
        <location filename="../app/app.cpp" line="-772"/>
        <source>NML files (*.nml);;All files (*.*)</source>
        <translation>NML-Dateien (*.nml);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+925"/>
        <location line="+72"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="-973"/>
        <source>quarnelle (v%1)</source>
        <translation>quarnelle (v%1)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Open collection…</source>
        <translation>Collection öffnen…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>choose the main collection file</source>
        <translation>die Haupt-Collection-Datei wählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open playlist file…</source>
        <translation>Playlist-Datei öffnen…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>choose the playlist file and scan it</source>
        <translation>die Playlist-Datei wählen und lesen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its playlists</source>
        <translation>eigene Playlists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>offer the collection&apos;s own playlists: no export needed, the collection is the playlist file</source>
        <translation>die eigenen Playlists der Collection anbieten: kein Export nötig, die Collection ist die Playlist-Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>scan playlists</source>
        <translation>Playlists lesen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scan the playlist file for its playlists</source>
        <translation>die Playlists der Playlist-Datei lesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>preview the playlist&apos;s tracks</source>
        <translation>Vorschau der Tracks der Playlist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>remove &amp; save</source>
        <translation>entfernen &amp; speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>remove the stem markers and save the fixed collection</source>
        <translation>die Stem-Kennzeichen entfernen und die bereinigte Collection speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>swap in…</source>
        <translation>austauschen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>put the fixed file in the place of the collection, with Traktor closed and a backup first</source>
        <translation>die bereinigte Datei an die Stelle der Collection setzen, bei geschlossenem Traktor und nach einem Backup</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>undo swap</source>
        <translation>Austausch rückgängig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>put the collection back as it was before the swap</source>
        <translation>die Collection wiederherstellen, wie sie vor dem Austausch war</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backups…</source>
        <translation>Backups…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the collection&apos;s backups: put one back, or delete quarnelle&apos;s</source>
        <translation>die Backups der Collection: eines wiederherstellen oder die von quarnelle löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cancel</source>
        <translation>abbrechen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>stop the reading or writing before anything is replaced</source>
        <translation>das Lesen oder Schreiben anhalten, bevor etwas ersetzt wird</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Save the log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The log could not be saved:
%1
file: %2</source>
        <translation>Das Protokoll konnte nicht gespeichert werden:
%1
Datei: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>log saved: %1</source>
        <translation>Protokoll gespeichert: %1</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>%1 …</source>
        <translation>%1 …</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2 % of %3</source>
        <translation>%1 %2 % von %3</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Select collection.nml</source>
        <translation>collection.nml auswählen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select playlist NML</source>
        <translation>Playlist-NML auswählen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Drop a file of this computer; %1 is not one.</source>
        <translation>Legen Sie eine Datei dieses Computers ab; %1 ist keine.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drop an NML file, not a folder: %1</source>
        <translation>Legen Sie eine NML-Datei ab, keinen Ordner: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>drop cancelled</source>
        <translation>Ablegen abgebrochen</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>scan cancelled</source>
        <translation>Lesen abgebrochen</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Preview every playlist</source>
        <translation>Vorschau aller Playlists</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+85"/>
        <location line="+36"/>
        <location line="+24"/>
        <location line="+59"/>
        <location line="+34"/>
        <location line="+45"/>
        <location line="+24"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-289"/>
        <source>preview cancelled</source>
        <translation>Vorschau abgebrochen</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Preview again</source>
        <translation>Vorschau wiederholen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the previewed tracks</source>
        <translation>Tracks der Vorschau speichern</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>save cancelled: nothing was written</source>
        <translation>Speichern abgebrochen: nichts wurde geschrieben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1
%2

Save the fixed collection in another place?</source>
        <translation>%1
%2

Die bereinigte Collection an einem anderen Ort speichern?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save the fixed collection as</source>
        <translation>Bereinigte Collection speichern unter</translation>
    </message>
    <message>
        <location line="+72"/>
        <location line="+12"/>
        <source>swap cancelled: the collection was not replaced</source>
        <translation>Austausch abgebrochen: Die Collection wurde nicht ersetzt</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+2"/>
        <source>Swap in</source>
        <translation>Austauschen</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+2"/>
        <source>Undo swap</source>
        <translation>Austausch rückgängig</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>undo cancelled: the collection was not replaced</source>
        <translation>Rückgängig abgebrochen: Die Collection wurde nicht ersetzt</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Restore a backup</source>
        <translation>Backup wiederherstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>restore cancelled: the collection was not replaced</source>
        <translation>Wiederherstellen abgebrochen: Die Collection wurde nicht ersetzt</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1

Put it back anyway?</source>
        <translation>%1

Trotzdem wiederherstellen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put it back</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../app/main_layout.cpp" line="+141"/>
        <location line="+2"/>
        <source>select…</source>
        <translation>auswählen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>main collection.nml</source>
        <translation>Haupt-Collection (collection.nml)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>playlist nml (e.g., &apos;stems to remove.nml&apos;)</source>
        <translation>Playlist-NML (z. B. &apos;stems to remove.nml&apos;)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>choose playlist (optional)</source>
        <translation>Playlist wählen (optional)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>keep format</source>
        <translation>Format behalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the collection&apos;s own bytes and change only the stem markers, so that a diff shows nothing else.
Off: write the fixed collection in its one plain form.</source>
        <translation>Die Bytes der Collection selbst schreiben und nur die Stem-Kennzeichen ändern, damit ein Diff nichts anderes zeigt.
Aus: die bereinigte Collection in ihrer einen schlichten Form schreiben.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>search title, artist or path</source>
        <translation>Titel, Interpret oder Pfad suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show only the tracks whose title, artist or path holds this text, in both tables (%1)</source>
        <translation>nur die Tracks zeigen, deren Titel, Interpret oder Pfad diesen Text enthält, in beiden Tabellen (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>tracks in selected playlist (input)</source>
        <translation>Tracks der gewählten Playlist (Eingabe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tracks that will be modified (need-removal only)</source>
        <translation>Tracks, die geändert werden (nur zu bereinigende)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>info / log</source>
        <translation>Info / Protokoll</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Save the log…</source>
        <translation>Protokoll speichern…</translation>
    </message>
</context>
<context>
    <name>quarnelle::BackupsWindow</name>
    <message>
        <location filename="../app/backups_window.cpp" line="-176"/>
        <source>made</source>
        <translation>erstellt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tracks</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>made by</source>
        <translation>erstellt von</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Backups of %1</source>
        <translation>Backups von %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>restore…</source>
        <translation>wiederherstellen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show in folder</source>
        <translation>im Ordner zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>delete…</source>
        <translation>löschen…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>put the chosen backup back in the place of the collection, after a question (%1)</source>
        <translation>das gewählte Backup nach einer Rückfrage an die Stelle der Collection setzen (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open the backup folder in the file manager</source>
        <translation>den Backup-Ordner im Dateimanager öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>close</source>
        <translation>schließen</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>delete the chosen backups that quarnelle made; Traktor&apos;s own stay (%1)</source>
        <translation>die gewählten Backups von quarnelle löschen; die von Traktor bleiben (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot show the folder</source>
        <translation>Ordner kann nicht gezeigt werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file manager answered. The backups are in
%1
(the name of the chosen one: %2)</source>
        <translation>Kein Dateimanager hat geantwortet. Die Backups liegen in
%1
(Name des gewählten: %2)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Delete backups</source>
        <translation>Backups löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quarnelle::DetailsLine</name>
    <message>
        <location filename="../app/details_line.cpp" line="+25"/>
        <source>current track</source>
        <translation>aktueller Track</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the whole path of the current row of a table and the stem markers its entry carries</source>
        <translation>der ganze Pfad der aktuellen Tabellenzeile und die Stem-Kennzeichen ihres Eintrags</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>stem markers: %1</source>
        <translation>Stem-Kennzeichen: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no stem markers</source>
        <translation>keine Stem-Kennzeichen</translation>
    </message>
</context>
<context>
    <name>quarnelle::MenuBar</name>
    <message>
        <location filename="../app/menu_bar.cpp" line="+76"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent collections</source>
        <translation>Letzte Collections</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the fixed file in the file manager</source>
        <translation>Bereinigte Datei im Dateimanager zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the collection in the file manager</source>
        <translation>Collection im Dateimanager zeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the log…</source>
        <translation>Protokoll speichern…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Actions</source>
        <translation>&amp;Aktionen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>About quarnelle</source>
        <translation>Über quarnelle</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(none yet)</source>
        <translation>(noch keine)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>quarnelle %1

Removes the stem markers of a playlist&apos;s tracks from a Traktor collection, in a copy beside it, and swaps the copy in with a backup first.

It is built with these libraries, under their licences:
• Qt %2 — GNU LGPL 3.0 (linked as shared libraries, which can be replaced)
• expat — MIT licence
• ICU — Unicode licence (ICU)
• zimg — WTFPL
• xxHash — BSD 2-clause licence
• CLI11 — BSD 3-clause licence (the companion)
• nlohmann/json — MIT licence
• the font Didact Gothic — SIL Open Font License 1.1
</source>
        <translation>quarnelle %1

Entfernt die Stem-Kennzeichen der Tracks einer Playlist aus einer Traktor-Collection, in einer Kopie daneben, und setzt die Kopie nach einem Backup an ihre Stelle.

Es ist mit diesen Bibliotheken gebaut, unter deren Lizenzen:
• Qt %2 — GNU LGPL 3.0 (als gemeinsam genutzte Bibliotheken gelinkt, die ersetzt werden können)
• expat — MIT-Lizenz
• ICU — Unicode-Lizenz (ICU)
• zimg — WTFPL
• xxHash — BSD-Lizenz (2 Klauseln)
• CLI11 — BSD-Lizenz (3 Klauseln) (das Begleitprogramm)
• nlohmann/json — MIT-Lizenz
• die Schrift Didact Gothic — SIL Open Font License 1.1
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>• the GCC and mingw-w64 runtimes — GPL 3 with the GCC Runtime Library Exception, and mingw-w64&apos;s own licences

The licence texts are in the folder &quot;licences&quot; beside the program.</source>
        <translation>• die Laufzeitbibliotheken von GCC und mingw-w64 — GPL 3 mit der GCC Runtime Library Exception, und die eigenen Lizenzen von mingw-w64

Die Lizenztexte liegen im Ordner „licences“ neben dem Programm.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — copy the chosen rows of a table, or the log&apos;s selected text</source>
        <translation>%1 — die gewählten Zeilen einer Tabelle oder den markierten Text des Protokolls kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space — tick or untick the current row of the right table (an unticked track keeps its markers)</source>
        <translation>Leertaste — den Haken der aktuellen Zeile der rechten Tabelle setzen oder entfernen (ein Track ohne Haken behält seine Kennzeichen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab, Shift+Tab — the next and the previous control</source>
        <translation>Tab, Umschalt+Tab — das nächste und das vorige Bedienelement</translation>
    </message>
</context>
<context>
    <name>quarnelle::PreviewModel</name>
    <message>
        <location filename="../app/include/app/preview_model.h" line="+111"/>
        <source>not in collection</source>
        <translation>nicht in der Collection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No entry of the main collection has this track&apos;s path: its title and artist come from the playlist file, and remove &amp; save changes nothing for it. Was the playlist exported from this collection?</source>
        <translation>Kein Eintrag der Haupt-Collection hat den Pfad dieses Tracks: Titel und Interpret stammen aus der Playlist-Datei, und entfernen &amp; speichern ändert für ihn nichts. Wurde die Playlist aus dieser Collection exportiert?</translation>
    </message>
    <message>
        <location filename="../app/main_layout.cpp" line="-105"/>
        <source>title (main if found)</source>
        <translation>Titel (Haupt-Collection, falls gefunden)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>artist (main if found)</source>
        <translation>Interpret (Haupt-Collection, falls gefunden)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>markers</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>clean</source>
        <translation>bereinigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <location filename="../app/preview_model.cpp" line="+40"/>
        <source>a STEMS element</source>
        <translation>ein STEMS-Element</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the stem flag in INFO&apos;s FLAGS</source>
        <translation>das Stem-Flag in FLAGS von INFO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a STEM rating</source>
        <translation>ein STEM-Rating</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the stem markers of the track&apos;s entry: S a STEMS element, F the stem flag in INFO&apos;s FLAGS, R a STEM rating</source>
        <translation>die Stem-Kennzeichen des Track-Eintrags: S ein STEMS-Element, F das Stem-Flag in FLAGS von INFO, R ein STEM-Rating</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>kept: remove &amp; save leaves this track&apos;s stem markers as they are</source>
        <translation>behalten: entfernen &amp; speichern lässt die Stem-Kennzeichen dieses Tracks, wie sie sind</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cleaned: remove &amp; save removes this track&apos;s stem markers; untick to keep them</source>
        <translation>bereinigt: entfernen &amp; speichern entfernt die Stem-Kennzeichen dieses Tracks; Haken entfernen, um sie zu behalten</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>quarnelle::PreviewTable</name>
    <message>
        <location filename="../app/preview_table.cpp" line="+342"/>
        <source>columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show or hide the columns of this table</source>
        <translation>die Spalten dieser Tabelle zeigen oder ausblenden</translation>
    </message>
</context>
<context>
    <name>quarnelle::accessible</name>
    <message>
        <location filename="../app/accessible.cpp" line="+39"/>
        <source>main collection</source>
        <translation>Haupt-Collection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the path of the Traktor collection to clean, collection.nml</source>
        <translation>der Pfad der zu bereinigenden Traktor-Collection, collection.nml</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>playlist file</source>
        <translation>Playlist-Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the path of the playlist file exported from Traktor, or of the collection for its own playlists</source>
        <translation>der Pfad der aus Traktor exportierten Playlist-Datei oder der Collection für ihre eigenen Playlists</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>choose playlist</source>
        <translation>Playlist wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the playlist whose tracks lose their stem markers; every playlist of the file when none is chosen</source>
        <translation>die Playlist, deren Tracks ihre Stem-Kennzeichen verlieren; ohne Auswahl jede Playlist der Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keep format</source>
        <translation>Format behalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write the collection&apos;s own bytes and change only the stem markers, instead of the plain form</source>
        <translation>die Bytes der Collection selbst schreiben und nur die Stem-Kennzeichen ändern, statt der schlichten Form</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>how far the reading or writing is</source>
        <translation>wie weit das Lesen oder Schreiben ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show only the tracks whose title, artist or path holds this text, in both tables</source>
        <translation>nur die Tracks zeigen, deren Titel, Interpret oder Pfad diesen Text enthält, in beiden Tabellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tracks in selected playlist</source>
        <translation>Tracks der gewählten Playlist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every track of the chosen playlist with its stem markers; the header&apos;s context menu chooses the columns</source>
        <translation>jeder Track der gewählten Playlist mit seinen Stem-Kennzeichen; das Kontextmenü der Kopfzeile wählt die Spalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>tracks that will be modified</source>
        <translation>Tracks, die geändert werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the tracks whose stem markers remove &amp; save removes; Space unticks a track to keep its markers</source>
        <translation>die Tracks, deren Stem-Kennzeichen entfernen &amp; speichern entfernt; die Leertaste entfernt den Haken eines Tracks, damit er seine Kennzeichen behält</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>info / log</source>
        <translation>Info / Protokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>what quarnelle did and found, one line each; read only</source>
        <translation>was quarnelle getan und gefunden hat, je eine Zeile; schreibgeschützt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shown and kept</source>
        <translation>gezeigt und behalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>how many tracks the search shows and how many are kept by choice</source>
        <translation>wie viele Tracks die Suche zeigt und wie viele bewusst behalten werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>backups</source>
        <translation>Backups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection&apos;s backups, newest first: when each was made, its size, its tracks and who made it</source>
        <translation>die Backups der Collection, neueste zuerst: wann jedes erstellt wurde, seine Größe, seine Tracks und wer es erstellt hat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>close</source>
        <translation>schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>close the backups window</source>
        <translation>das Backup-Fenster schließen</translation>
    </message>
</context>
<context>
    <name>quarnelle::ui::HeaderCanvas</name>
    <message>
        <location filename="../ui/header.cpp" line="+26"/>
        <source>search &amp; preview • remove &amp; save</source>
        <translation>suchen &amp; ansehen • entfernen &amp; speichern</translation>
    </message>
</context>
</TS>
