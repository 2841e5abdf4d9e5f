<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>warning: %1</source>
        <translation>attenzione: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>playlists found: %1</source>
        <translation>playlist trovate: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>preview ✓  in playlist: %1 • need removal: %2</source>
        <translation>anteprima ✓  nella playlist: %1 • da pulire: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not in collection: %1 of %2 (check that the playlist was exported from this collection)</source>
        <translation>non nella collezione: %1 di %2 (verificare che la playlist sia stata esportata da questa collezione)</translation>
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
        <translation>salvato ✓  %1
nella playlist: %2
da pulire: %3
voci esaminate in totale: %4
voci modificate: %5
nodi STEMS rimossi: %6
flag azzerati: %7
valutazioni azzerate: %8
verificato ✓  %9 voci della collezione rilette dal file salvato</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>to use it: quit Traktor first, keep %1 as a backup (copy it elsewhere),
then rename %2 to %1 and start Traktor again</source>
        <translation>per usarlo: chiudere prima Traktor, tenere %1 come backup (copiarlo altrove),
poi rinominare %2 in %1 e riavviare Traktor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No entry that the last preview named still carries stem markers in
%1
so no file was written.

The collection may have changed since the preview, or it is another file than the one previewed. Click Preview to look again.</source>
        <translation>Nessuna voce dell&apos;ultima anteprima ha ancora marcatori stem in
%1
quindi non è stato scritto alcun file.

La collezione potrebbe essere cambiata dopo l&apos;anteprima, oppure è un file diverso da quello dell&apos;anteprima. Fare clic su Anteprima per ricontrollare.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>nothing written: no entry named by the last preview carries stem markers in %1 — preview again</source>
        <translation>nulla scritto: nessuna voce dell&apos;ultima anteprima ha marcatori stem in %1 — rifare l&apos;anteprima</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>none of the %n tracks of the playlist is in the collection: probably the playlist was exported from another collection, or the collection&apos;s folder paths differ (a macOS export against a Windows collection)</source>
        <translation>
            <numerusform>nessuna traccia della playlist (%n in tutto) è nella collezione: probabilmente la playlist è stata esportata da un&apos;altra collezione, oppure i percorsi delle cartelle della collezione sono diversi (un&apos;esportazione da macOS con una collezione di Windows)</numerusform>
            <numerusform>nessuna delle %n tracce della playlist è nella collezione: probabilmente la playlist è stata esportata da un&apos;altra collezione, oppure i percorsi delle cartelle della collezione sono diversi (un&apos;esportazione da macOS con una collezione di Windows)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a rekordbox library</source>
        <translation>una libreria di rekordbox</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an iTunes or Music library</source>
        <translation>una libreria di iTunes o di Musica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a VirtualDJ database</source>
        <translation>un database di VirtualDJ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the collection %1 is %2 (its root element is &lt;%3&gt;), not a Traktor file: choose Traktor&apos;s collection.nml instead</source>
        <translation>la collezione %1 è %2 (il suo elemento radice è &lt;%3&gt;), non un file di Traktor: scegliere invece il collection.nml di Traktor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the playlist file %1 is %2 (its root element is &lt;%3&gt;), not a Traktor file: choose Traktor&apos;s playlist export (.nml) instead</source>
        <translation>il file della playlist %1 è %2 (il suo elemento radice è &lt;%3&gt;), non un file di Traktor: scegliere invece una playlist esportata da Traktor (.nml)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the collection %1 does not look like a Traktor file: its root element is &lt;%2&gt;, not &lt;NML&gt;</source>
        <translation>la collezione %1 non sembra un file di Traktor: il suo elemento radice è &lt;%2&gt;, non &lt;NML&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the playlist file %1 does not look like a Traktor file: its root element is &lt;%2&gt;, not &lt;NML&gt;</source>
        <translation>il file della playlist %1 non sembra un file di Traktor: il suo elemento radice è &lt;%2&gt;, non &lt;NML&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no playlist &quot;%1&quot; in %2; it has no playlists</source>
        <translation>nessuna playlist &quot;%1&quot; in %2; non contiene playlist</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>no playlist &quot;%1&quot; in %2; it has %3 and %n more</source>
        <translation>
            <numerusform>nessuna playlist &quot;%1&quot; in %2; contiene %3 e %n altra</numerusform>
            <numerusform>nessuna playlist &quot;%1&quot; in %2; contiene %3 e altre %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no playlist &quot;%1&quot; in %2; it has %3</source>
        <translation>nessuna playlist &quot;%1&quot; in %2; contiene %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>note: the last preview was made for %1 with %2</source>
        <translation>nota: l&apos;ultima anteprima è stata fatta per %1 con %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>note: the last preview was made for %1 with %2 (playlist &quot;%3&quot;)</source>
        <translation>nota: l&apos;ultima anteprima è stata fatta per %1 con %2 (playlist &quot;%3&quot;)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Traktor is running (%1): quit Traktor first. Traktor writes its collection when it quits, which would undo the swap.</source>
        <translation>Traktor è in esecuzione (%1): chiudere prima Traktor. Traktor scrive la sua collezione quando si chiude, e questo annullerebbe lo scambio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Traktor is running (%1): quit Traktor first. Traktor writes its collection when it quits, which would undo the restore.</source>
        <translation>Traktor è in esecuzione (%1): chiudere prima Traktor. Traktor scrive la sua collezione quando si chiude, e questo annullerebbe il ripristino.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot tell whether Traktor is running: the list of running programs cannot be read. Traktor writes its collection when it quits, which would undo the swap, so nothing was changed; make sure Traktor is closed, then try again.</source>
        <translation>Impossibile stabilire se Traktor è in esecuzione: non si riesce a leggere l&apos;elenco dei programmi in esecuzione. Traktor scrive la sua collezione quando si chiude, e questo annullerebbe lo scambio, quindi non è stato cambiato nulla; assicurarsi che Traktor sia chiuso, poi riprovare.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot tell whether Traktor is running: the list of running programs cannot be read. Traktor writes its collection when it quits, which would undo the restore, so nothing was changed; make sure Traktor is closed, then try again.</source>
        <translation>Impossibile stabilire se Traktor è in esecuzione: non si riesce a leggere l&apos;elenco dei programmi in esecuzione. Traktor scrive la sua collezione quando si chiude, e questo annullerebbe il ripristino, quindi non è stato cambiato nulla; assicurarsi che Traktor sia chiuso, poi riprovare.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is empty, so it was not put back and nothing was changed</source>
        <translation>%1 è vuoto, quindi non è stato rimesso e non è stato cambiato nulla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not an XML file, so not a Traktor collection, so it was not put back and nothing was changed</source>
        <translation>%1 non è un file XML, quindi non è una collezione di Traktor: non è stato rimesso e non è stato cambiato nulla</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be read completely (%2): it may be cut short, so it was not put back and nothing was changed</source>
        <translation>%1 non si può leggere per intero (%2): potrebbe essere troncato, quindi non è stato rimesso e non è stato cambiato nulla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is broken (%2), so it was not put back and nothing was changed</source>
        <translation>%1 è danneggiato (%2), quindi non è stato rimesso e non è stato cambiato nulla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a Traktor collection: its root element is &lt;%2&gt;, not &lt;NML&gt;, so it was not put back and nothing was changed</source>
        <translation>%1 non è una collezione di Traktor: il suo elemento radice è &lt;%2&gt;, non &lt;NML&gt;, quindi non è stato rimesso e non è stato cambiato nulla</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a Traktor collection: it has no COLLECTION, so it was not put back and nothing was changed</source>
        <translation>%1 non è una collezione di Traktor: non ha COLLECTION, quindi non è stato rimesso e non è stato cambiato nulla</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 is a playlist export, not a collection (%Ln tracks), so it was not put back and nothing was changed</source>
        <translation>
            <numerusform>%1 è una playlist esportata, non una collezione (%Ln traccia), quindi non è stato rimesso e non è stato cambiato nulla</numerusform>
            <numerusform>%1 è una playlist esportata, non una collezione (%Ln tracce), quindi non è stato rimesso e non è stato cambiato nulla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%Ln tracks</source>
        <translation>
            <numerusform>%Ln traccia</numerusform>
            <numerusform>%Ln tracce</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds %2, less than half of the %3 in %4: tracks imported since would be gone</source>
        <translation>%1 contiene %2, meno della metà delle %3 di %4: le tracce importate nel frattempo andrebbero perse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put the fixed collection in the place of your collection?

  collection: %1
  fixed file: %2
  backup of the collection goes to: %3

Traktor must be closed. &quot;undo swap&quot; puts the backup back.</source>
        <translation>Mettere la collezione corretta al posto della collezione attuale?

  collezione: %1
  file corretto: %2
  il backup della collezione va in: %3

Traktor deve essere chiuso. &quot;annulla scambio&quot; rimette il backup.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Put the collection back as it was before the swap?

  backup: %1
  collection: %2

The collection as it is now is backed up first, to %3. Traktor must be closed.</source>
        <translation>Riportare la collezione com&apos;era prima dello scambio?

  backup: %1
  collezione: %2

Prima si fa il backup della collezione così com&apos;è ora, in %3. Traktor deve essere chiuso.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Put this backup back in the place of your collection?

  backup: %1
  collection: %2

The collection as it is now is backed up first, to %3. Traktor must be closed.</source>
        <translation>Rimettere questo backup al posto della collezione attuale?

  backup: %1
  collezione: %2

Prima si fa il backup della collezione così com&apos;è ora, in %3. Traktor deve essere chiuso.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the files of the last preview: %1</source>
        <translation>i file dell&apos;ultima anteprima: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the files of the last preview: %1 with %2</source>
        <translation>i file dell&apos;ultima anteprima: %1 con %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>found the newest Traktor&apos;s collection: %1 (choose another with &quot;select…&quot;)</source>
        <translation>trovata la collezione di Traktor più recente: %1 (sceglierne un&apos;altra con &quot;scegli…&quot;)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the last swap, into %1, can still be undone: &quot;undo swap&quot; puts back %2</source>
        <translation>l&apos;ultimo scambio, in %1, si può ancora annullare: &quot;annulla scambio&quot; rimette %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>swapped in: %1 now holds the fixed collection</source>
        <translation>scambio eseguito: %1 ora contiene la collezione corretta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>note: this volume cannot exchange two files in one step (FAT, exFAT or a network share?), so the collection was replaced right after a last look at it; keep Traktor and sync clients closed while swapping</source>
        <translation>nota: questo volume non può scambiare due file in un solo passo (FAT, exFAT o una condivisione di rete?), quindi la collezione è stata sostituita subito dopo un ultimo controllo; tenere chiusi Traktor e i client di sincronizzazione durante lo scambio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backup of the collection as it was: %1</source>
        <translation>backup della collezione com&apos;era: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to undo: %1 (once Traktor has saved the collection, this asks first: it would roll back what Traktor changed since)</source>
        <translation>per annullare: %1 (dopo che Traktor ha salvato la collezione, prima viene chiesta conferma: si annullerebbe ciò che Traktor ha cambiato nel frattempo)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the collection changed while putting the backup back (Traktor or a sync client wrote it): it holds what that program wrote, and nothing was replaced. Quit Traktor and any sync client, then restore again.</source>
        <translation>la collezione è cambiata mentre si rimetteva il backup (l&apos;ha scritta Traktor o un client di sincronizzazione): contiene ciò che ha scritto quel programma e non è stato sostituito nulla. Chiudere Traktor e ogni client di sincronizzazione, poi ripristinare di nuovo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the swap is done, but the folder %1 could not be synced: a power cut in the next moments could still undo it. The backup stays.</source>
        <translation>lo scambio è stato eseguito, ma non è stato possibile sincronizzare la cartella %1: un&apos;interruzione di corrente nei prossimi istanti potrebbe ancora annullarlo. Il backup resta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the restore is done, but the folder %1 could not be synced: a power cut in the next moments could still undo it. The backup stays.</source>
        <translation>il ripristino è stato eseguito, ma non è stato possibile sincronizzare la cartella %1: un&apos;interruzione di corrente nei prossimi istanti potrebbe ancora annullarlo. Il backup resta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is written, but the folder %2 could not be synced: a power cut in the next moments could still undo it.</source>
        <translation>%1 è stato scritto, ma non è stato possibile sincronizzare la cartella %2: un&apos;interruzione di corrente nei prossimi istanti potrebbe ancora annullarlo.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%Ln tracks added</source>
        <translation>
            <numerusform>%Ln traccia aggiunta</numerusform>
            <numerusform>%Ln tracce aggiunte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln tracks changed</source>
        <translation>
            <numerusform>%Ln traccia modificata</numerusform>
            <numerusform>%Ln tracce modificate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln tracks removed</source>
        <translation>
            <numerusform>%Ln traccia rimossa</numerusform>
            <numerusform>%Ln tracce rimosse</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlists or settings changed</source>
        <translation>playlist o impostazioni modificate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing but stem markers</source>
        <translation>solo marcatori stem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the collection %1 changed since quarnelle swapped the fixed collection in (Traktor saved it?): putting %2 back would roll back %3 since that backup. Nothing was changed.</source>
        <translation>la collezione %1 è cambiata da quando quarnelle vi ha messo la collezione corretta (l&apos;ha salvata Traktor?): rimettere %2 annullerebbe %3 da quel backup. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the collection %1 changed since quarnelle last put a file in its place (Traktor saved it?): putting %2 back would roll back %3 since that backup. Nothing was changed.</source>
        <translation>la collezione %1 è cambiata dall&apos;ultima volta che quarnelle ha messo un file al suo posto (l&apos;ha salvata Traktor?): rimettere %2 annullerebbe %3 da quel backup. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>there is no collection %1 (a typo, or a drive not connected?), so nothing was put back</source>
        <translation>non c&apos;è nessuna collezione %1 (un errore di battitura o un&apos;unità non collegata?), quindi non è stato rimesso nulla</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>put back: %1 holds the backup %2</source>
        <translation>rimesso: %1 contiene il backup %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backup of the collection it replaced: %1</source>
        <translation>backup della collezione sostituita: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 — %2 playlists, both are used</source>
        <translation>%1 — %2 playlist, si usano entrambe</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 — %n playlists, all are used</source>
        <translation>
            <numerusform>%1 — %n playlist, si usano tutte</numerusform>
            <numerusform>%1 — %n playlist, si usano tutte</numerusform>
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
            <numerusform>&quot;%1&quot; della collezione stessa: l&apos;anteprima prende tutte le tracce di tutte le playlist della collezione (%Ln traccia nelle sue playlist), e &quot;rimuovi e salva&quot; pulirebbe ognuna di quelle con marcatori stem.

Fare l&apos;anteprima di tutte le playlist o scegliere prima una playlist?</numerusform>
            <numerusform>&quot;%1&quot; della collezione stessa: l&apos;anteprima prende tutte le tracce di tutte le playlist della collezione (%Ln tracce nelle sue playlist), e &quot;rimuovi e salva&quot; pulirebbe ognuna di quelle con marcatori stem.

Fare l&apos;anteprima di tutte le playlist o scegliere prima una playlist?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; of the collection itself: the preview takes every track of every playlist of the collection, and &quot;remove &amp; save&quot; would clean each of them that carries stem markers.

Preview every playlist, or choose one playlist first?</source>
        <translation>&quot;%1&quot; della collezione stessa: l&apos;anteprima prende tutte le tracce di tutte le playlist della collezione, e &quot;rimuovi e salva&quot; pulirebbe ognuna di quelle con marcatori stem.

Fare l&apos;anteprima di tutte le playlist o scegliere prima una playlist?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The playlist &quot;%1&quot; is not in %2 any more (renamed or removed in Traktor?), so the preview shows no track.

Press &quot;%3&quot; to list the playlists the file has now.</source>
        <translation>La playlist &quot;%1&quot; non è più in %2 (rinominata o rimossa in Traktor?), quindi l&apos;anteprima non mostra tracce.

Premere &quot;%3&quot; per elencare le playlist che il file contiene ora.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No track of the previewed playlist, every playlist of %1, carries stem markers; the fields now name another. Press &quot;preview&quot; to see what they name.</source>
        <translation>Nessuna traccia della playlist dell&apos;anteprima, tutte le playlist di %1, ha marcatori stem; ora i campi indicano un&apos;altra playlist. Premere &quot;anteprima&quot; per vedere cosa indicano.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No track of the previewed playlist, &quot;%1&quot;, carries stem markers; the fields now name another. Press &quot;preview&quot; to see what they name.</source>
        <translation>Nessuna traccia della playlist dell&apos;anteprima, &quot;%1&quot;, ha marcatori stem; ora i campi indicano un&apos;altra playlist. Premere &quot;anteprima&quot; per vedere cosa indicano.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  collection: %1
  playlist file: %2
  playlist: %3</source>
        <translation>  collezione: %1
  file della playlist: %2
  playlist: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The tables show the preview of
%1

but the fields now say
%2

Preview again to see what the fields name, or save the tracks of the earlier preview.</source>
        <translation>Le tabelle mostrano l&apos;anteprima di
%1

ma ora i campi indicano
%2

Rifare l&apos;anteprima per vedere cosa indicano i campi, oppure salvare le tracce dell&apos;anteprima precedente.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>collection</source>
        <translation>collezione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlist file</source>
        <translation>file della playlist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlist</source>
        <translation>playlist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1  — the tables show the preview of %2 with %3; changed since: %4</source>
        <translation>%1  — le tabelle mostrano l&apos;anteprima di %2 con %3; cambiato nel frattempo: %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>swapped in: %1 no longer carries the stem markers of the tracks on the right</source>
        <translation>scambio eseguito: %1 non ha più i marcatori stem delle tracce a destra</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>swapped in: %1 no longer carries the stem markers of the tracks ticked on the right; %Ln tracks keep their markers by choice</source>
        <translation>
            <numerusform>scambio eseguito: %1 non ha più i marcatori stem delle tracce spuntate a destra; %Ln traccia mantiene i suoi marcatori per scelta</numerusform>
            <numerusform>scambio eseguito: %1 non ha più i marcatori stem delle tracce spuntate a destra; %Ln tracce mantengono i loro marcatori per scelta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%Ln tracks cleaned</source>
        <translation>
            <numerusform>%Ln traccia pulita</numerusform>
            <numerusform>%Ln tracce pulite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln kept their stem markers by choice</source>
        <translation>
            <numerusform>%Ln ha mantenuto i suoi marcatori stem per scelta</numerusform>
            <numerusform>%Ln hanno mantenuto i loro marcatori stem per scelta</numerusform>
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
        <translation>La collezione corretta è ora la collezione in uso:
  %1
%2.

Il backup della collezione com&apos;era è in:
  %3

&quot;annulla scambio&quot; lo rimette.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The collection is back as it was before the swap:
  %1
put back from:
  %2</source>
        <translation>La collezione è tornata com&apos;era prima dello scambio:
  %1
rimessa da:
  %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup is back in the place of your collection:
  %1
put back from:
  %2</source>
        <translation>Il backup è di nuovo al posto della collezione:
  %1
rimesso da:
  %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1

The collection it replaced is backed up in:
  %2</source>
        <translation>%1

Il backup della collezione sostituita è in:
  %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>press &quot;undo swap&quot;, or run %1 restore &quot;%2&quot; &quot;%3&quot;</source>
        <translation>premere &quot;annulla scambio&quot; oppure eseguire %1 restore &quot;%2&quot; &quot;%3&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>another quarnelle command (in another window or the companion) is swapping or restoring the collection %1 right now, so the swap changed nothing: let that one finish, then try again</source>
        <translation>un&apos;altra operazione di quarnelle (in un&apos;altra finestra o dalla riga di comando) sta scambiando o ripristinando la collezione %1 in questo momento, quindi lo scambio non ha cambiato nulla: lasciarla finire, poi riprovare</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>another quarnelle command (in another window or the companion) is swapping or restoring the collection %1 right now, so the restore changed nothing: let that one finish, then try again</source>
        <translation>un&apos;altra operazione di quarnelle (in un&apos;altra finestra o dalla riga di comando) sta scambiando o ripristinando la collezione %1 in questo momento, quindi il ripristino non ha cambiato nulla: lasciarla finire, poi riprovare</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The last swap was of %1, not of the collection in the field (%2): an undo puts back only the collection the field names, so nothing was changed. Put %1 in the field to undo that swap.</source>
        <translation>L&apos;ultimo scambio riguardava %1, non la collezione nel campo (%2): l&apos;annullamento rimette solo la collezione indicata nel campo, quindi non è stato cambiato nulla. Inserire %1 nel campo per annullare quello scambio.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The remembered swap names the backup %1, which is not in the backup folder of %2: no swap of quarnelle&apos;s made it, so it is not used and nothing was changed. The collection&apos;s own backups are in &quot;backups…&quot;.</source>
        <translation>Lo scambio memorizzato indica il backup %1, che non è nella cartella dei backup di %2: non l&apos;ha creato nessuno scambio di quarnelle, quindi non viene usato e non è stato cambiato nulla. I backup della collezione stessa sono in &quot;backup…&quot;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be written, so after a restart quarnelle cannot tell what Traktor changed since; the backups stay in &quot;backups…&quot;</source>
        <translation>impossibile scrivere %1, quindi dopo un riavvio quarnelle non potrà sapere cosa ha cambiato Traktor nel frattempo; i backup restano in &quot;backup…&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be written, so after a restart quarnelle cannot tell what Traktor changed since; the backups stay in &quot;backups…&quot; (%2)</source>
        <translation>impossibile scrivere %1, quindi dopo un riavvio quarnelle non potrà sapere cosa ha cambiato Traktor nel frattempo; i backup restano in &quot;backup…&quot; (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Drop one NML file, or the collection and a playlist export together: %n were dropped.</source>
        <translation>
            <numerusform>Trascinare un solo file NML, oppure la collezione e una playlist esportata insieme: ne è stato trascinato %n.</numerusform>
            <numerusform>Trascinare un solo file NML, oppure la collezione e una playlist esportata insieme: ne sono stati trascinati %n.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is a playlist export: it went into the playlist field</source>
        <translation>%1 è una playlist esportata: è finita nel campo della playlist</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the collection changed while it was read</source>
        <translation>la collezione è cambiata durante la lettura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection changed while it was read, so its fixed copy was not kept; try again with Traktor closed</source>
        <translation>la collezione è cambiata durante la lettura, quindi la sua copia corretta non è stata tenuta; riprovare con Traktor chiuso</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the written file does not read back as meant: %1</source>
        <translation>il file scritto, riletto, non corrisponde a quanto previsto: %1</translation>
    </message>
    <message>
        <location filename="../app/app.cpp" line="+80"/>
        <location filename="../commands/commands.cpp" line="+249"/>
        <location line="+16"/>
        <location line="+6"/>
        <source>reading</source>
        <translation>lettura</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>writing</source>
        <translation>scrittura</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../commands/commands.cpp" line="+47"/>
        <location filename="../commands/swap.cpp" line="+110"/>
        <location line="+17"/>
        <source>checking</source>
        <translation>verifica</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../commands/swap.cpp" line="+33"/>
        <source>comparing</source>
        <translation>confronto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../commands/swap.cpp" line="+149"/>
        <source>swapping</source>
        <translation>scambio</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../commands/placing.cpp" line="+248"/>
        <location filename="../commands/swap.cpp" line="+142"/>
        <location line="+14"/>
        <source>putting back</source>
        <translation>ripristino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>counting</source>
        <translation>conteggio</translation>
    </message>
    <message>
        <location line="+761"/>
        <source>showing %1 of %2 • %3 of %4</source>
        <translation>visibili %1 di %2 • %3 di %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../commands/messages.cpp" line="-411"/>
        <source>kept by choice: %1</source>
        <translation>mantenute per scelta: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/backups_window.cpp" line="+214"/>
        <source>Delete %n backups that quarnelle made (%1)?

%2

They cannot be brought back.</source>
        <translation>
            <numerusform>Eliminare %n backup creato da quarnelle (%1)?

%2

Non si potrà recuperare.</numerusform>
            <numerusform>Eliminare %n backup creati da quarnelle (%1)?

%2

Non si potranno recuperare.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/workflow.cpp" line="+258"/>
        <source>its playlists</source>
        <translation>le sue playlist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scan playlists</source>
        <translation>leggi playlist</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../commands/backing_up.cpp" line="+23"/>
        <source>&apos;%1&apos; changed before it was copied</source>
        <translation>&apos;%1&apos; è cambiato prima di essere copiato</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot write in the folder of &apos;%1&apos;: %2</source>
        <translation>impossibile scrivere nella cartella di &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>impossibile aprire &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>cannot copy &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <translation>impossibile copiare &apos;%1&apos; in &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>impossibile scrivere &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the copy of &apos;%1&apos; does not read back as the file</source>
        <translation>la copia di &apos;%1&apos; riletta non corrisponde al file</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the backup folder &apos;%1&apos; is reached through a symbolic link, which quarnelle does not follow there: make it a folder</source>
        <translation>la cartella dei backup &apos;%1&apos; si raggiunge tramite un collegamento simbolico, che quarnelle lì non segue: renderla una cartella vera</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create the folder &apos;%1&apos;: %2</source>
        <translation>impossibile creare la cartella &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>backing up</source>
        <translation>backup</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the folder %1 could not be synced</source>
        <translation>impossibile sincronizzare la cartella %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot name the backup &apos;%1&apos;: %2</source>
        <translation>impossibile dare il nome al backup &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Could not back up the collection, so nothing was changed:
%1</source>
        <translation>Impossibile fare il backup della collezione, quindi non è stato cambiato nulla:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not back up the collection, so nothing was changed: %1</source>
        <translation>impossibile fare il backup della collezione, quindi non è stato cambiato nulla: %1</translation>
    </message>
    <message>
        <location filename="../commands/backups.cpp" line="+15"/>
        <source>Not deleted</source>
        <translation>Non eliminato</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>quarnelle, before swap</source>
        <translation>quarnelle, prima dello scambio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>quarnelle, before undo</source>
        <translation>quarnelle, prima dell&apos;annullamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>quarnelle, before restore</source>
        <translation>quarnelle, prima del ripristino</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is not a backup quarnelle made, so it stays</source>
        <translation>%1 non è un backup creato da quarnelle, quindi resta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot delete %1</source>
        <translation>impossibile eliminare %1</translation>
    </message>
    <message>
        <location filename="../commands/commands.cpp" line="-282"/>
        <source>no file named</source>
        <translation>nessun file indicato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>is no regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is empty; %1</source>
        <translation>il file è vuoto; %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is not an XML file, so not a Traktor file: is it the right file? (%1)</source>
        <translation>non è un file XML, quindi non è un file di Traktor: è il file giusto? (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it ends early at line %1: it may be incomplete (copied or saved only in part); %2 (%3)</source>
        <translation>finisce prima del previsto alla riga %1: potrebbe essere incompleto (copiato o salvato solo in parte); %2 (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it ends early at line %1: it may be incomplete (copied or saved only in part) (%2)</source>
        <translation>finisce prima del previsto alla riga %1: potrebbe essere incompleto (copiato o salvato solo in parte) (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it ends early: it may be incomplete (copied or saved only in part); %1 (%2)</source>
        <translation>finisce prima del previsto: potrebbe essere incompleto (copiato o salvato solo in parte); %1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it ends early: it may be incomplete (copied or saved only in part) (%1)</source>
        <translation>finisce prima del previsto: potrebbe essere incompleto (copiato o salvato solo in parte) (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is broken at line %1; %2 (%3)</source>
        <translation>è danneggiato alla riga %1; %2 (%3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is broken; %1 (%2)</source>
        <translation>è danneggiato; %1 (%2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its folder cannot be written (%1)</source>
        <translation>impossibile scrivere nella sua cartella (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its folder does not exist</source>
        <translation>la sua cartella non esiste</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&apos;%1&apos; is the main collection file</source>
        <translation>&apos;%1&apos; è il file della collezione principale</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Traktor keeps backups of it in %1, the newest %2 (%3)</source>
        <translation>Traktor ne conserva dei backup in %1, il più recente %2 (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Traktor keeps backups of it in %1</source>
        <translation>Traktor ne conserva dei backup in %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>file: none (the field is empty)</source>
        <translation>file: nessuno (il campo è vuoto)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>file: %1 (%2)</source>
        <translation>file: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>file: %1</source>
        <translation>file: %1</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>cannot take the rights of the owner of %1 (run as root, quarnelle works on another user&apos;s collection as that user), so nothing was changed</source>
        <translation>impossibile assumere i diritti del proprietario di %1 (avviato come root, quarnelle lavora sulla collezione di un altro utente come quell&apos;utente), quindi non è stato cambiato nulla</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot take the owner&apos;s rights</source>
        <translation>Impossibile assumere i diritti del proprietario</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>no entry named by the last preview carries stem markers</source>
        <translation>nessuna voce dell&apos;ultima anteprima ha marcatori stem</translation>
    </message>
    <message>
        <location filename="../commands/include/commands/messages.h" line="+16"/>
        <source>Missing file</source>
        <translation>File mancante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parse error</source>
        <translation>Errore di lettura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write error</source>
        <translation>Errore di scrittura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a valid MAIN collection.nml</source>
        <translation>Selezionare un collection.nml PRINCIPALE valido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a valid PLAYLIST NML</source>
        <translation>Selezionare un NML di PLAYLIST valido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please choose a valid playlist NML first.</source>
        <translation>Scegliere prima un NML di playlist valido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to collect targets from subset:
%1</source>
        <translation>Impossibile raccogliere le tracce da trattare dalla playlist:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to build preview:
%1</source>
        <translation>Impossibile creare l&apos;anteprima:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to process MAIN NML:
%1</source>
        <translation>Impossibile elaborare l&apos;NML PRINCIPALE:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to write output:
%1</source>
        <translation>Impossibile scrivere il file di uscita:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to read playlist file:
%1</source>
        <translation>Impossibile leggere il file della playlist:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ready • choose files, preview, then remove &amp; save</source>
        <translation>pronto • scegliere i file, anteprima, poi rimuovi e salva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no targets — click Preview first</source>
        <translation>nessuna traccia da trattare — fare prima clic su Anteprima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing to remove (need-removal list is empty)</source>
        <translation>niente da rimuovere (l&apos;elenco da pulire è vuoto)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No targets</source>
        <translation>Nessuna traccia da trattare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Preview first to load the playlist and detect targets.</source>
        <translation>Fare prima clic su Anteprima per caricare la playlist e individuare le tracce da trattare.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to do</source>
        <translation>Niente da fare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No entries require changes based on the current playlist.</source>
        <translation>Nessuna voce richiede modifiche in base alla playlist attuale.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing to remove: every track with stem markers is unticked (kept)</source>
        <translation>niente da rimuovere: tutte le tracce con marcatori stem sono senza spunta (mantenute)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every track that carries stem markers is unticked in the right table, so each keeps its markers. Tick the tracks to clean.</source>
        <translation>Tutte le tracce con marcatori stem sono senza spunta nella tabella di destra, quindi ognuna mantiene i suoi marcatori. Spuntare le tracce da pulire.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no &lt;PLAYLIST&gt; names found; using all tracks in subset</source>
        <translation>nessun nome &lt;PLAYLIST&gt; trovato; si usano tutte le tracce del file della playlist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;swap in…&quot; is not offered: the collection&apos;s folder cannot be written, so nothing can take its place there</source>
        <translation>&quot;scambia…&quot; non è disponibile: non si può scrivere nella cartella della collezione, quindi lì nulla può prenderne il posto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection&apos;s own playlists: choose one; preview and save use the collection as the playlist file, no export needed</source>
        <translation>le playlist della collezione stessa: sceglierne una; anteprima e salvataggio usano la collezione come file della playlist, senza esportare</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing removed</source>
        <translation>Nulla rimosso</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Traktor is running</source>
        <translation>Traktor è in esecuzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collection changed</source>
        <translation>Collezione cambiata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection changed since the fixed file was made (Traktor ran?): preview and save again</source>
        <translation>la collezione è cambiata da quando è stato creato il file corretto (Traktor è stato avviato?): rifare l&apos;anteprima e salvare di nuovo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the fixed file is gone or changed since it was saved: save again</source>
        <translation>il file corretto non c&apos;è più o è cambiato da quando è stato salvato: salvare di nuovo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup failed</source>
        <translation>Backup non riuscito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap failed</source>
        <translation>Scambio non riuscito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo failed</source>
        <translation>Annullamento non riuscito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot restore</source>
        <translation>Impossibile ripristinare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Far fewer tracks</source>
        <translation>Molte meno tracce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot check for Traktor</source>
        <translation>Impossibile verificare se Traktor è aperto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection changed since the swap (Traktor saved it?), so undoing the swap would lose what changed: nothing was changed. To go back to the collection as it was before the swap, put its backup back with &quot;backups…&quot;.</source>
        <translation>la collezione è cambiata dopo lo scambio (l&apos;ha salvata Traktor?), quindi annullare lo scambio farebbe perdere le modifiche: non è stato cambiato nulla. Per tornare alla collezione com&apos;era prima dello scambio, rimetterne il backup con &quot;backup…&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the collection changed while swapping (Traktor or a sync client wrote it): it holds what that program wrote, and nothing was replaced. Quit Traktor and any sync client, then preview, save and swap again.</source>
        <translation>la collezione è cambiata durante lo scambio (l&apos;ha scritta Traktor o un client di sincronizzazione): contiene ciò che ha scritto quel programma e non è stato sostituito nulla. Chiudere Traktor e ogni client di sincronizzazione, poi rifare anteprima, salvataggio e scambio.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Changed since</source>
        <translation>Cambiata nel frattempo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No collection there</source>
        <translation>Nessuna collezione lì</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>stem files (.stem.mp4) stay on disk as they are: Traktor may read stem data back from a stem file when it analyses or imports that file again</source>
        <translation>i file stem (.stem.mp4) restano sul disco così come sono: Traktor può rileggere i dati stem da un file stem quando lo analizza o lo importa di nuovo</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>all playlists of the file</source>
        <translation>tutte le playlist del file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>every playlist</source>
        <translation>tutte le playlist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No playlist file is named: press &quot;its playlists&quot; to choose one of the collection&apos;s own playlists (no export needed), or &quot;select…&quot; for a playlist export.</source>
        <translation>Nessun file della playlist indicato: premere &quot;le sue playlist&quot; per scegliere una delle playlist della collezione stessa (senza esportare) oppure &quot;scegli…&quot; per una playlist esportata.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>or press &quot;swap in…&quot;: it checks that Traktor is closed, backs the collection up and puts the fixed file in its place</source>
        <translation>oppure premere &quot;scambia…&quot;: verifica che Traktor sia chiuso, fa il backup della collezione e mette il file corretto al suo posto</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Every playlist of the collection</source>
        <translation>Tutte le playlist della collezione</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Playlist not found</source>
        <translation>Playlist non trovata</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The fields changed since the preview</source>
        <translation>I campi sono cambiati dopo l&apos;anteprima</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Swapped in</source>
        <translation>Scambio eseguito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap undone</source>
        <translation>Scambio annullato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup put back</source>
        <translation>Backup ripristinato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the backup folder</source>
        <translation>Mostra la cartella dei backup</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another quarnelle command at work</source>
        <translation>Un&apos;altra operazione di quarnelle in corso</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot undo the swap</source>
        <translation>Impossibile annullare lo scambio</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Drop one file</source>
        <translation>Trascinare un solo file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Both dropped files are playlist exports: drop the collection and one export.</source>
        <translation>Entrambi i file trascinati sono playlist esportate: trascinare la collezione e una playlist esportata.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neither dropped file is a playlist export: drop the collection and one export.</source>
        <translation>Nessuno dei file trascinati è una playlist esportata: trascinare la collezione e una playlist esportata.</translation>
    </message>
    <message>
        <location filename="../commands/placing.cpp" line="-170"/>
        <source>the system moved the collection aside to %1 and could not give it its name back</source>
        <translation>il sistema ha spostato la collezione in %1 e non è riuscito a ridarle il suo nome</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With Traktor closed, rename %1 to %2.</source>
        <translation>Con Traktor chiuso, rinominare %1 in %2.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>a write to the collection came in while swapping</source>
        <translation>è arrivata una scrittura nella collezione durante lo scambio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot exchange the files back: %1</source>
        <translation>impossibile riscambiare i file: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What that program wrote is kept in %1: with Traktor closed, put it in the place of %2 if it is the newer collection.</source>
        <translation>Ciò che ha scritto quel programma è conservato in %1: con Traktor chiuso, metterlo al posto di %2 se è la collezione più recente.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&apos;%1&apos; does not read back as the file put in its place</source>
        <translation>&apos;%1&apos; riletto non corrisponde al file messo al suo posto</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>cannot replace &apos;%1&apos;: %2</source>
        <translation>impossibile sostituire &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>another program wrote the collection or put a file in its place meanwhile; what it holds now was left as it is</source>
        <translation>nel frattempo un altro programma ha scritto la collezione o ha messo un file al suo posto; ciò che contiene ora è stato lasciato com&apos;è</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>there is no backup of it</source>
        <translation>non ne esiste un backup</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&apos;%1&apos; does not read back as the backup</source>
        <translation>&apos;%1&apos; riletto non corrisponde al backup</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The swap failed, and the collection is as it was:
%1</source>
        <translation>Lo scambio non è riuscito e la collezione è com&apos;era:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The restore failed, and the collection is as it was:
%1</source>
        <translation>Il ripristino non è riuscito e la collezione è com&apos;era:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the swap failed, and the collection is as it was: %1</source>
        <translation>lo scambio non è riuscito e la collezione è com&apos;era: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the restore failed, and the collection is as it was: %1</source>
        <translation>il ripristino non è riuscito e la collezione è com&apos;era: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The swap failed, and the collection is back as it was:
%1</source>
        <translation>Lo scambio non è riuscito e la collezione è tornata com&apos;era:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The restore failed, and the collection is back as it was:
%1</source>
        <translation>Il ripristino non è riuscito e la collezione è tornata com&apos;era:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the swap failed, and the collection is back as it was: %1</source>
        <translation>lo scambio non è riuscito e la collezione è tornata com&apos;era: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the restore failed, and the collection is back as it was: %1</source>
        <translation>il ripristino non è riuscito e la collezione è tornata com&apos;era: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The swap failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place:
%1</source>
        <translation>Lo scambio non è riuscito e la collezione non c&apos;è più: nel frattempo un altro programma l&apos;ha rimossa e al suo posto non è stato messo nulla:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The restore failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place:
%1</source>
        <translation>Il ripristino non è riuscito e la collezione non c&apos;è più: nel frattempo un altro programma l&apos;ha rimossa e al suo posto non è stato messo nulla:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the swap failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place: %1</source>
        <translation>lo scambio non è riuscito e la collezione non c&apos;è più: nel frattempo un altro programma l&apos;ha rimossa e al suo posto non è stato messo nulla: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the restore failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place: %1</source>
        <translation>il ripristino non è riuscito e la collezione non c&apos;è più: nel frattempo un altro programma l&apos;ha rimossa e al suo posto non è stato messo nulla: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1
The backup stays: %2</source>
        <translation>%1
Il backup resta: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; the backup stays: %2</source>
        <translation>%1; il backup resta: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With Traktor closed, copy the backup %1 over %2.</source>
        <translation>Con Traktor chiuso, copiare il backup %1 sopra %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The swap failed, and the collection could not be put back as it was:
%1
%2</source>
        <translation>Lo scambio non è riuscito e non è stato possibile riportare la collezione com&apos;era:
%1
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The restore failed, and the collection could not be put back as it was:
%1
%2</source>
        <translation>Il ripristino non è riuscito e non è stato possibile riportare la collezione com&apos;era:
%1
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The swap failed, and the collection could not be put back as it was:
%1
%2
%3</source>
        <translation>Lo scambio non è riuscito e non è stato possibile riportare la collezione com&apos;era:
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
        <translation>Il ripristino non è riuscito e non è stato possibile riportare la collezione com&apos;era:
%1
%2
%3</translation>
    </message>
    <message>
        <location filename="../commands/swap.cpp" line="-414"/>
        <source>the collection %1 is a folder, not a collection file, so the swap changed nothing: name the collection.nml file itself</source>
        <translation>la collezione %1 è una cartella, non un file di collezione, quindi lo scambio non ha cambiato nulla: indicare il file collection.nml stesso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is a folder, not a collection file, so the restore changed nothing: name the collection.nml file itself</source>
        <translation>la collezione %1 è una cartella, non un file di collezione, quindi il ripristino non ha cambiato nulla: indicare il file collection.nml stesso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the collection %1 is a symbolic link that leads to no file, so the swap changed nothing: name the collection.nml file itself</source>
        <translation>la collezione %1 è un collegamento simbolico che non porta a nessun file, quindi lo scambio non ha cambiato nulla: indicare il file collection.nml stesso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is a symbolic link that leads to no file, so the restore changed nothing: name the collection.nml file itself</source>
        <translation>la collezione %1 è un collegamento simbolico che non porta a nessun file, quindi il ripristino non ha cambiato nulla: indicare il file collection.nml stesso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is not a regular file (a device or a pipe?), so the swap changed nothing: name the collection.nml file itself</source>
        <translation>la collezione %1 non è un file normale (un dispositivo o una pipe?), quindi lo scambio non ha cambiato nulla: indicare il file collection.nml stesso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is not a regular file (a device or a pipe?), so the restore changed nothing: name the collection.nml file itself</source>
        <translation>la collezione %1 non è un file normale (un dispositivo o una pipe?), quindi il ripristino non ha cambiato nulla: indicare il file collection.nml stesso</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>cannot move &apos;%1&apos;: %2</source>
        <translation>impossibile spostare &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>copying</source>
        <translation>copia</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot ready the fixed file, so nothing was changed: %1</source>
        <translation>impossibile preparare il file corretto, quindi non è stato cambiato nulla: %1</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>no backup file %1</source>
        <translation>nessun file di backup %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is the collection itself</source>
        <translation>%1 è la collezione stessa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is a backup itself, not a collection to put a backup back into (the backup comes first, then the collection)</source>
        <translation>%1 è esso stesso un backup, non una collezione in cui rimettere un backup (prima va il backup, poi la collezione)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>cannot read the collection %1, so nothing was changed</source>
        <translation>impossibile leggere la collezione %1, quindi non è stato cambiato nulla</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>cannot copy the backup, so nothing was changed: %1</source>
        <translation>impossibile copiare il backup, quindi non è stato cambiato nulla: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>cannot put the backup in place: %1</source>
        <translation>impossibile mettere il backup al suo posto: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; does not read back as the backup %2</source>
        <translation>&apos;%1&apos; riletto non corrisponde al backup %2</translation>
    </message>
</context>
<context>
    <name>quarnelle::App</name>
    <message>
        <location filename="../app/app.cpp" line="-772"/>
        <source>NML files (*.nml);;All files (*.*)</source>
        <translation>File NML (*.nml);;Tutti i file (*.*)</translation>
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
        <translation>Apri collezione…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>choose the main collection file</source>
        <translation>scegliere il file della collezione principale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open playlist file…</source>
        <translation>Apri file della playlist…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>choose the playlist file and scan it</source>
        <translation>scegliere il file della playlist e leggerne le playlist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its playlists</source>
        <translation>le sue playlist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>offer the collection&apos;s own playlists: no export needed, the collection is the playlist file</source>
        <translation>offrire le playlist della collezione stessa: nessuna esportazione, la collezione fa da file della playlist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>scan playlists</source>
        <translation>leggi playlist</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scan the playlist file for its playlists</source>
        <translation>leggere le playlist contenute nel file della playlist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>preview</source>
        <translation>anteprima</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>preview the playlist&apos;s tracks</source>
        <translation>mostrare l&apos;anteprima delle tracce della playlist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>remove &amp; save</source>
        <translation>rimuovi e salva</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>remove the stem markers and save the fixed collection</source>
        <translation>rimuovere i marcatori stem e salvare la collezione corretta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>swap in…</source>
        <translation>scambia…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>put the fixed file in the place of the collection, with Traktor closed and a backup first</source>
        <translation>mettere il file corretto al posto della collezione, con Traktor chiuso e dopo un backup</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>undo swap</source>
        <translation>annulla scambio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>put the collection back as it was before the swap</source>
        <translation>riportare la collezione com&apos;era prima dello scambio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backups…</source>
        <translation>backup…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the collection&apos;s backups: put one back, or delete quarnelle&apos;s</source>
        <translation>i backup della collezione: rimetterne uno o eliminare quelli di quarnelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cancel</source>
        <translation>annulla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>stop the reading or writing before anything is replaced</source>
        <translation>interrompere la lettura o la scrittura prima che venga sostituito qualcosa</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Save the log</source>
        <translation>Salva il registro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The log could not be saved:
%1
file: %2</source>
        <translation>Impossibile salvare il registro:
%1
file: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>log saved: %1</source>
        <translation>registro salvato: %1</translation>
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
        <translation>%1 %2 % di %3</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Select collection.nml</source>
        <translation>Seleziona collection.nml</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select playlist NML</source>
        <translation>Seleziona l&apos;NML della playlist</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Drop a file of this computer; %1 is not one.</source>
        <translation>Trascinare un file di questo computer; %1 non lo è.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drop an NML file, not a folder: %1</source>
        <translation>Trascinare un file NML, non una cartella: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>drop cancelled</source>
        <translation>trascinamento annullato</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>scan cancelled</source>
        <translation>lettura annullata</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Preview every playlist</source>
        <translation>Anteprima di tutte le playlist</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="-289"/>
        <source>preview cancelled</source>
        <translation>anteprima annullata</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Preview again</source>
        <translation>Rifai l&apos;anteprima</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the previewed tracks</source>
        <translation>Salva le tracce dell&apos;anteprima</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>save cancelled: nothing was written</source>
        <translation>salvataggio annullato: non è stato scritto nulla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1
%2

Save the fixed collection in another place?</source>
        <translation>%1
%2

Salvare la collezione corretta in un altro posto?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as…</source>
        <translation>Salva con nome…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save the fixed collection as</source>
        <translation>Salva la collezione corretta con nome</translation>
    </message>
    <message>
        <location line="+72"/>
        <location line="+12"/>
        <source>swap cancelled: the collection was not replaced</source>
        <translation>scambio annullato: la collezione non è stata sostituita</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+2"/>
        <source>Swap in</source>
        <translation>Scambia</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+2"/>
        <source>Undo swap</source>
        <translation>Annulla scambio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>undo cancelled: the collection was not replaced</source>
        <translation>annullamento interrotto: la collezione non è stata sostituita</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Restore a backup</source>
        <translation>Ripristina un backup</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>restore cancelled: the collection was not replaced</source>
        <translation>ripristino annullato: la collezione non è stata sostituita</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1

Put it back anyway?</source>
        <translation>%1

Rimetterlo comunque?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put it back</source>
        <translation>Rimetti comunque</translation>
    </message>
    <message>
        <location filename="../app/main_layout.cpp" line="+141"/>
        <location line="+2"/>
        <source>select…</source>
        <translation>scegli…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>main collection.nml</source>
        <translation>collection.nml principale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>playlist nml (e.g., &apos;stems to remove.nml&apos;)</source>
        <translation>nml playlist (es. &apos;stems to remove.nml&apos;)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>choose playlist (optional)</source>
        <translation>scegli playlist (opzionale)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>keep format</source>
        <translation>stesso formato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the collection&apos;s own bytes and change only the stem markers, so that a diff shows nothing else.
Off: write the fixed collection in its one plain form.</source>
        <translation>Scrive i byte originali della collezione e cambia solo i marcatori stem, così un diff non mostra altro.
Disattivato: scrive la collezione corretta nella sua unica forma semplice.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>search title, artist or path</source>
        <translation>cerca titolo, artista o percorso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show only the tracks whose title, artist or path holds this text, in both tables (%1)</source>
        <translation>mostrare solo le tracce il cui titolo, artista o percorso contiene questo testo, in entrambe le tabelle (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>tracks in selected playlist (input)</source>
        <translation>tracce della playlist scelta (ingresso)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tracks that will be modified (need-removal only)</source>
        <translation>tracce da modificare (solo quelle da pulire)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>info / log</source>
        <translation>info / registro</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Save the log…</source>
        <translation>Salva il registro…</translation>
    </message>
</context>
<context>
    <name>quarnelle::BackupsWindow</name>
    <message>
        <location filename="../app/backups_window.cpp" line="-176"/>
        <source>made</source>
        <translation>creato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>size</source>
        <translation>dimensione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tracks</source>
        <translation>tracce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>made by</source>
        <translation>creato da</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Backups of %1</source>
        <translation>Backup di %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>restore…</source>
        <translation>ripristina…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show in folder</source>
        <translation>mostra nella cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>delete…</source>
        <translation>elimina…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>put the chosen backup back in the place of the collection, after a question (%1)</source>
        <translation>rimettere il backup scelto al posto della collezione, dopo una conferma (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open the backup folder in the file manager</source>
        <translation>aprire la cartella dei backup nel gestore file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>close</source>
        <translation>chiudi</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>unreadable</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>delete the chosen backups that quarnelle made; Traktor&apos;s own stay (%1)</source>
        <translation>eliminare i backup scelti creati da quarnelle; quelli di Traktor restano (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot show the folder</source>
        <translation>Impossibile mostrare la cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file manager answered. The backups are in
%1
(the name of the chosen one: %2)</source>
        <translation>Nessun gestore file ha risposto. I backup sono in
%1
(il nome di quello scelto: %2)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Delete backups</source>
        <translation>Elimina backup</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>quarnelle::DetailsLine</name>
    <message>
        <location filename="../app/details_line.cpp" line="+25"/>
        <source>current track</source>
        <translation>traccia attuale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the whole path of the current row of a table and the stem markers its entry carries</source>
        <translation>il percorso completo della riga attuale di una tabella e i marcatori stem della sua voce</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>stem markers: %1</source>
        <translation>marcatori stem: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no stem markers</source>
        <translation>nessun marcatore stem</translation>
    </message>
</context>
<context>
    <name>quarnelle::MenuBar</name>
    <message>
        <location filename="../app/menu_bar.cpp" line="+76"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent collections</source>
        <translation>Collezioni recenti</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the fixed file in the file manager</source>
        <translation>Mostra il file corretto nel gestore file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the collection in the file manager</source>
        <translation>Mostra la collezione nel gestore file</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the log…</source>
        <translation>Salva il registro…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Actions</source>
        <translation>&amp;Azioni</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>About quarnelle</source>
        <translation>Informazioni su quarnelle</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(none yet)</source>
        <translation>(ancora nessuna)</translation>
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

Rimuove i marcatori stem delle tracce di una playlist da una collezione di Traktor, in una copia accanto a essa, e mette la copia al suo posto dopo un backup.

È realizzato con queste librerie, secondo le rispettive licenze:
• Qt %2 — GNU LGPL 3.0 (collegata come librerie condivise, sostituibili)
• expat — licenza MIT
• ICU — licenza Unicode (ICU)
• zimg — WTFPL
• xxHash — licenza BSD a 2 clausole
• CLI11 — licenza BSD a 3 clausole (la riga di comando)
• nlohmann/json — licenza MIT
• il font Didact Gothic — SIL Open Font License 1.1
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>• the GCC and mingw-w64 runtimes — GPL 3 with the GCC Runtime Library Exception, and mingw-w64&apos;s own licences

The licence texts are in the folder &quot;licences&quot; beside the program.</source>
        <translation>• i runtime di GCC e mingw-w64 — GPL 3 con la GCC Runtime Library Exception, e le licenze proprie di mingw-w64

I testi delle licenze sono nella cartella &quot;licences&quot; accanto al programma.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — copy the chosen rows of a table, or the log&apos;s selected text</source>
        <translation>%1 — copia le righe scelte di una tabella o il testo selezionato del registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space — tick or untick the current row of the right table (an unticked track keeps its markers)</source>
        <translation>Spazio — mette o toglie la spunta alla riga attuale della tabella di destra (una traccia senza spunta mantiene i suoi marcatori)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab, Shift+Tab — the next and the previous control</source>
        <translation>Tab, Maiusc+Tab — il controllo successivo e quello precedente</translation>
    </message>
</context>
<context>
    <name>quarnelle::PreviewModel</name>
    <message>
        <location filename="../app/include/app/preview_model.h" line="+111"/>
        <source>not in collection</source>
        <translation>non nella collezione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No entry of the main collection has this track&apos;s path: its title and artist come from the playlist file, and remove &amp; save changes nothing for it. Was the playlist exported from this collection?</source>
        <translation>Nessuna voce della collezione principale ha il percorso di questa traccia: titolo e artista vengono dal file della playlist e rimuovi e salva non cambia nulla per essa. La playlist è stata esportata da questa collezione?</translation>
    </message>
    <message>
        <location filename="../app/main_layout.cpp" line="-105"/>
        <source>title (main if found)</source>
        <translation>titolo (principale se c&apos;è)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>artist (main if found)</source>
        <translation>artista (principale se c&apos;è)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collection</source>
        <translation>collezione</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>markers</source>
        <translation>marcatori</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>path</source>
        <translation>percorso</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>clean</source>
        <translation>pulisci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>title</source>
        <translation>titolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>artist</source>
        <translation>artista</translation>
    </message>
    <message>
        <location filename="../app/preview_model.cpp" line="+40"/>
        <source>a STEMS element</source>
        <translation>un elemento STEMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the stem flag in INFO&apos;s FLAGS</source>
        <translation>il flag stem in FLAGS di INFO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a STEM rating</source>
        <translation>una valutazione STEM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the stem markers of the track&apos;s entry: S a STEMS element, F the stem flag in INFO&apos;s FLAGS, R a STEM rating</source>
        <translation>i marcatori stem della voce della traccia: S un elemento STEMS, F il flag stem in FLAGS di INFO, R una valutazione STEM</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>kept: remove &amp; save leaves this track&apos;s stem markers as they are</source>
        <translation>mantenuta: rimuovi e salva lascia i marcatori stem di questa traccia come sono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cleaned: remove &amp; save removes this track&apos;s stem markers; untick to keep them</source>
        <translation>pulita: rimuovi e salva rimuove i marcatori stem di questa traccia; togliere la spunta per mantenerli</translation>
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
        <translation>colonne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show or hide the columns of this table</source>
        <translation>mostrare o nascondere le colonne di questa tabella</translation>
    </message>
</context>
<context>
    <name>quarnelle::accessible</name>
    <message>
        <location filename="../app/accessible.cpp" line="+39"/>
        <source>main collection</source>
        <translation>collezione principale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the path of the Traktor collection to clean, collection.nml</source>
        <translation>il percorso della collezione di Traktor da pulire, collection.nml</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>playlist file</source>
        <translation>file della playlist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the path of the playlist file exported from Traktor, or of the collection for its own playlists</source>
        <translation>il percorso del file della playlist esportato da Traktor, o della collezione per le sue playlist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>choose playlist</source>
        <translation>scegli la playlist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the playlist whose tracks lose their stem markers; every playlist of the file when none is chosen</source>
        <translation>la playlist le cui tracce perdono i marcatori stem; tutte le playlist del file se non se ne sceglie nessuna</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keep format</source>
        <translation>stesso formato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write the collection&apos;s own bytes and change only the stem markers, instead of the plain form</source>
        <translation>scrivere i byte originali della collezione e cambiare solo i marcatori stem, invece della forma semplice</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>progress</source>
        <translation>avanzamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>how far the reading or writing is</source>
        <translation>a che punto è la lettura o la scrittura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>search</source>
        <translation>cerca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show only the tracks whose title, artist or path holds this text, in both tables</source>
        <translation>mostrare solo le tracce il cui titolo, artista o percorso contiene questo testo, in entrambe le tabelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tracks in selected playlist</source>
        <translation>tracce della playlist scelta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every track of the chosen playlist with its stem markers; the header&apos;s context menu chooses the columns</source>
        <translation>tutte le tracce della playlist scelta con i loro marcatori stem; il menu contestuale dell&apos;intestazione sceglie le colonne</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>tracks that will be modified</source>
        <translation>tracce da modificare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the tracks whose stem markers remove &amp; save removes; Space unticks a track to keep its markers</source>
        <translation>le tracce i cui marcatori stem vengono rimossi da rimuovi e salva; Spazio toglie la spunta a una traccia per mantenerne i marcatori</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>info / log</source>
        <translation>info / registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>what quarnelle did and found, one line each; read only</source>
        <translation>ciò che quarnelle ha fatto e trovato, una riga per voce; sola lettura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shown and kept</source>
        <translation>visibili e mantenute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>how many tracks the search shows and how many are kept by choice</source>
        <translation>quante tracce mostra la ricerca e quante sono mantenute per scelta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>backups</source>
        <translation>backup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection&apos;s backups, newest first: when each was made, its size, its tracks and who made it</source>
        <translation>i backup della collezione, dal più recente: quando è stato creato ciascuno, la dimensione, le tracce e chi l&apos;ha creato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>close</source>
        <translation>chiudi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>close the backups window</source>
        <translation>chiudere la finestra dei backup</translation>
    </message>
</context>
<context>
    <name>quarnelle::ui::HeaderCanvas</name>
    <message>
        <location filename="../ui/header.cpp" line="+26"/>
        <source>search &amp; preview • remove &amp; save</source>
        <translation>cerca e anteprima • rimuovi e salva</translation>
    </message>
</context>
</TS>
