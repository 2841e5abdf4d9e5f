<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/outcome_box.cpp" line="+12"/>
        <location line="+3"/>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>playlists found: %1</source>
        <translation>playlists encontradas: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>preview ✓  in playlist: %1 • need removal: %2</source>
        <translation>vista previa ✓  en la playlist: %1 • por limpiar: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not in collection: %1 of %2 (check that the playlist was exported from this collection)</source>
        <translation>no están en la colección: %1 de %2 (comprueba que la playlist se exportó de esta colección)</translation>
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
        <translation>guardado ✓  %1
en la playlist: %2
por limpiar: %3
entradas revisadas en total: %4
entradas modificadas: %5
nodos STEMS quitados: %6
indicadores borrados: %7
valoraciones borradas: %8
verificado ✓  %9 entradas de la colección releídas del archivo guardado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>to use it: quit Traktor first, keep %1 as a backup (copy it elsewhere),
then rename %2 to %1 and start Traktor again</source>
        <translation>para usarlo: cierra primero Traktor, guarda %1 como copia de seguridad (cópialo a otro sitio),
luego cambia el nombre de %2 a %1 y vuelve a abrir Traktor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No entry that the last preview named still carries stem markers in
%1
so no file was written.

The collection may have changed since the preview, or it is another file than the one previewed. Click Preview to look again.</source>
        <translation>Ninguna entrada de la última vista previa sigue teniendo marcas de stem en
%1
así que no se escribió ningún archivo.

Puede que la colección haya cambiado desde la vista previa o que sea otro archivo distinto del previsualizado. Pulsa Vista previa para volver a mirar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>nothing written: no entry named by the last preview carries stem markers in %1 — preview again</source>
        <translation>no se escribió nada: ninguna entrada de la última vista previa tiene marcas de stem en %1 — vuelve a hacer la vista previa</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>none of the %n tracks of the playlist is in the collection: probably the playlist was exported from another collection, or the collection&apos;s folder paths differ (a macOS export against a Windows collection)</source>
        <translation>
            <numerusform>ninguna pista de la playlist (%n en total) está en la colección: probablemente la playlist se exportó de otra colección, o las rutas de carpeta de la colección son distintas (una exportación de macOS frente a una colección de Windows)</numerusform>
            <numerusform>ninguna de las %n pistas de la playlist está en la colección: probablemente la playlist se exportó de otra colección, o las rutas de carpeta de la colección son distintas (una exportación de macOS frente a una colección de Windows)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a rekordbox library</source>
        <translation>una biblioteca de rekordbox</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an iTunes or Music library</source>
        <translation>una biblioteca de iTunes o de Música</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a VirtualDJ database</source>
        <translation>una base de datos de VirtualDJ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the collection %1 is %2 (its root element is &lt;%3&gt;), not a Traktor file: choose Traktor&apos;s collection.nml instead</source>
        <translation>la colección %1 es %2 (su elemento raíz es &lt;%3&gt;), no un archivo de Traktor: elige en su lugar el collection.nml de Traktor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the playlist file %1 is %2 (its root element is &lt;%3&gt;), not a Traktor file: choose Traktor&apos;s playlist export (.nml) instead</source>
        <translation>el archivo de playlist %1 es %2 (su elemento raíz es &lt;%3&gt;), no un archivo de Traktor: elige en su lugar una playlist exportada de Traktor (.nml)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the collection %1 does not look like a Traktor file: its root element is &lt;%2&gt;, not &lt;NML&gt;</source>
        <translation>la colección %1 no parece un archivo de Traktor: su elemento raíz es &lt;%2&gt;, no &lt;NML&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the playlist file %1 does not look like a Traktor file: its root element is &lt;%2&gt;, not &lt;NML&gt;</source>
        <translation>el archivo de playlist %1 no parece un archivo de Traktor: su elemento raíz es &lt;%2&gt;, no &lt;NML&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no playlist &quot;%1&quot; in %2; it has no playlists</source>
        <translation>no hay ninguna playlist &quot;%1&quot; en %2; no tiene playlists</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>no playlist &quot;%1&quot; in %2; it has %3 and %n more</source>
        <translation>
            <numerusform>no hay ninguna playlist &quot;%1&quot; en %2; tiene %3 y %n más</numerusform>
            <numerusform>no hay ninguna playlist &quot;%1&quot; en %2; tiene %3 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no playlist &quot;%1&quot; in %2; it has %3</source>
        <translation>no hay ninguna playlist &quot;%1&quot; en %2; tiene %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>note: the last preview was made for %1 with %2</source>
        <translation>nota: la última vista previa se hizo para %1 con %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>note: the last preview was made for %1 with %2 (playlist &quot;%3&quot;)</source>
        <translation>nota: la última vista previa se hizo para %1 con %2 (playlist &quot;%3&quot;)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Traktor is running (%1): quit Traktor first. Traktor writes its collection when it quits, which would undo the swap.</source>
        <translation>Traktor está en ejecución (%1): cierra primero Traktor. Traktor escribe su colección al cerrarse, lo que desharía el reemplazo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Traktor is running (%1): quit Traktor first. Traktor writes its collection when it quits, which would undo the restore.</source>
        <translation>Traktor está en ejecución (%1): cierra primero Traktor. Traktor escribe su colección al cerrarse, lo que desharía la restauración.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot tell whether Traktor is running: the list of running programs cannot be read. Traktor writes its collection when it quits, which would undo the swap, so nothing was changed; make sure Traktor is closed, then try again.</source>
        <translation>No se puede saber si Traktor está en ejecución: no se puede leer la lista de programas en ejecución. Traktor escribe su colección al cerrarse, lo que desharía el reemplazo, así que no se cambió nada; asegúrate de que Traktor esté cerrado y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot tell whether Traktor is running: the list of running programs cannot be read. Traktor writes its collection when it quits, which would undo the restore, so nothing was changed; make sure Traktor is closed, then try again.</source>
        <translation>No se puede saber si Traktor está en ejecución: no se puede leer la lista de programas en ejecución. Traktor escribe su colección al cerrarse, lo que desharía la restauración, así que no se cambió nada; asegúrate de que Traktor esté cerrado y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is empty, so it was not put back and nothing was changed</source>
        <translation>%1 está vacío, así que no se restauró y no se cambió nada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not an XML file, so not a Traktor collection, so it was not put back and nothing was changed</source>
        <translation>%1 no es un archivo XML, así que no es una colección de Traktor; no se restauró y no se cambió nada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be read completely (%2): it may be cut short, so it was not put back and nothing was changed</source>
        <translation>%1 no se puede leer completo (%2): puede estar cortado, así que no se restauró y no se cambió nada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is broken (%2), so it was not put back and nothing was changed</source>
        <translation>%1 está dañado (%2), así que no se restauró y no se cambió nada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a Traktor collection: its root element is &lt;%2&gt;, not &lt;NML&gt;, so it was not put back and nothing was changed</source>
        <translation>%1 no es una colección de Traktor: su elemento raíz es &lt;%2&gt;, no &lt;NML&gt;, así que no se restauró y no se cambió nada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a Traktor collection: it has no COLLECTION, so it was not put back and nothing was changed</source>
        <translation>%1 no es una colección de Traktor: no tiene COLLECTION, así que no se restauró y no se cambió nada</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 is a playlist export, not a collection (%Ln tracks), so it was not put back and nothing was changed</source>
        <translation>
            <numerusform>%1 es una playlist exportada, no una colección (%Ln pista), así que no se restauró y no se cambió nada</numerusform>
            <numerusform>%1 es una playlist exportada, no una colección (%Ln pistas), así que no se restauró y no se cambió nada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%Ln tracks</source>
        <translation>
            <numerusform>%Ln pista</numerusform>
            <numerusform>%Ln pistas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds %2, less than half of the %3 in %4: tracks imported since would be gone</source>
        <translation>%1 contiene %2, menos de la mitad de las %3 de %4: se perderían las pistas importadas desde entonces</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put the fixed collection in the place of your collection?

  collection: %1
  fixed file: %2
  backup of the collection goes to: %3

Traktor must be closed. &quot;undo swap&quot; puts the backup back.</source>
        <translation>¿Poner la colección corregida en lugar de tu colección?

  colección: %1
  archivo corregido: %2
  la copia de seguridad de la colección va a: %3

Traktor debe estar cerrado. &quot;deshacer&quot; restaura la copia de seguridad.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Put the collection back as it was before the swap?

  backup: %1
  collection: %2

The collection as it is now is backed up first, to %3. Traktor must be closed.</source>
        <translation>¿Devolver la colección a como era antes del reemplazo?

  copia de seguridad: %1
  colección: %2

Antes se hace una copia de seguridad de la colección tal como está ahora, en %3. Traktor debe estar cerrado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Put this backup back in the place of your collection?

  backup: %1
  collection: %2

The collection as it is now is backed up first, to %3. Traktor must be closed.</source>
        <translation>¿Poner esta copia de seguridad en lugar de tu colección?

  copia de seguridad: %1
  colección: %2

Antes se hace una copia de seguridad de la colección tal como está ahora, en %3. Traktor debe estar cerrado.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the files of the last preview: %1</source>
        <translation>los archivos de la última vista previa: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the files of the last preview: %1 with %2</source>
        <translation>los archivos de la última vista previa: %1 con %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>found the newest Traktor&apos;s collection: %1 (choose another with &quot;select…&quot;)</source>
        <translation>se encontró la colección de Traktor más reciente: %1 (elige otra con &quot;elegir…&quot;)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the last swap, into %1, can still be undone: &quot;undo swap&quot; puts back %2</source>
        <translation>el último reemplazo, en %1, aún se puede deshacer: &quot;deshacer&quot; restaura %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>swapped in: %1 now holds the fixed collection</source>
        <translation>reemplazada: %1 contiene ahora la colección corregida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>note: this volume cannot exchange two files in one step (FAT, exFAT or a network share?), so the collection was replaced right after a last look at it; keep Traktor and sync clients closed while swapping</source>
        <translation>nota: este volumen no puede intercambiar dos archivos en un solo paso (¿FAT, exFAT o un recurso compartido de red?), así que la colección se reemplazó justo después de un último vistazo; mantén Traktor y los clientes de sincronización cerrados durante el reemplazo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backup of the collection as it was: %1</source>
        <translation>copia de seguridad de la colección tal como era: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to undo: %1 (once Traktor has saved the collection, this asks first: it would roll back what Traktor changed since)</source>
        <translation>para deshacerlo: %1 (cuando Traktor haya guardado la colección, antes se pregunta: desharía lo que Traktor haya cambiado desde entonces)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the collection changed while putting the backup back (Traktor or a sync client wrote it): it holds what that program wrote, and nothing was replaced. Quit Traktor and any sync client, then restore again.</source>
        <translation>la colección cambió mientras se restauraba la copia de seguridad (la escribió Traktor o un cliente de sincronización): contiene lo que escribió ese programa y no se reemplazó nada. Cierra Traktor y cualquier cliente de sincronización y vuelve a restaurar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the swap is done, but the folder %1 could not be synced: a power cut in the next moments could still undo it. The backup stays.</source>
        <translation>el reemplazo está hecho, pero no se pudo sincronizar la carpeta %1: un corte de luz en los próximos instantes aún podría deshacerlo. La copia de seguridad se queda.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the restore is done, but the folder %1 could not be synced: a power cut in the next moments could still undo it. The backup stays.</source>
        <translation>la restauración está hecha, pero no se pudo sincronizar la carpeta %1: un corte de luz en los próximos instantes aún podría deshacerla. La copia de seguridad se queda.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is written, but the folder %2 could not be synced: a power cut in the next moments could still undo it.</source>
        <translation>%1 se escribió, pero no se pudo sincronizar la carpeta %2: un corte de luz en los próximos instantes aún podría deshacerlo.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%Ln tracks added</source>
        <translation>
            <numerusform>%Ln pista añadida</numerusform>
            <numerusform>%Ln pistas añadidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln tracks changed</source>
        <translation>
            <numerusform>%Ln pista cambiada</numerusform>
            <numerusform>%Ln pistas cambiadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln tracks removed</source>
        <translation>
            <numerusform>%Ln pista eliminada</numerusform>
            <numerusform>%Ln pistas eliminadas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlists or settings changed</source>
        <translation>playlists o ajustes cambiados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing but stem markers</source>
        <translation>solo marcas de stem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the collection %1 changed since quarnelle swapped the fixed collection in (Traktor saved it?): putting %2 back would roll back %3 since that backup. Nothing was changed.</source>
        <translation>la colección %1 cambió desde que quarnelle puso la colección corregida en su lugar (¿la guardó Traktor?): restaurar %2 desharía %3 desde esa copia de seguridad. No se cambió nada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the collection %1 changed since quarnelle last put a file in its place (Traktor saved it?): putting %2 back would roll back %3 since that backup. Nothing was changed.</source>
        <translation>la colección %1 cambió desde la última vez que quarnelle puso un archivo en su lugar (¿la guardó Traktor?): restaurar %2 desharía %3 desde esa copia de seguridad. No se cambió nada.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>there is no collection %1 (a typo, or a drive not connected?), so nothing was put back</source>
        <translation>no hay ninguna colección %1 (¿una errata o una unidad sin conectar?), así que no se restauró nada</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>put back: %1 holds the backup %2</source>
        <translation>restaurada: %1 contiene la copia de seguridad %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backup of the collection it replaced: %1</source>
        <translation>copia de seguridad de la colección que reemplazó: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 — %2 playlists, both are used</source>
        <translation>%1 — %2 playlists, se usan las dos</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 — %n playlists, all are used</source>
        <translation>
            <numerusform>%1 — %n playlist, se usan todas</numerusform>
            <numerusform>%1 — %n playlists, se usan todas</numerusform>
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
            <numerusform>&quot;%1&quot; de la propia colección: la vista previa toma todas las pistas de todas las playlists de la colección (%Ln pista en sus playlists), y &quot;quitar y guardar&quot; limpiaría cada una de ellas que tenga marcas de stem.

¿Previsualizar todas las playlists o elegir antes una playlist?</numerusform>
            <numerusform>&quot;%1&quot; de la propia colección: la vista previa toma todas las pistas de todas las playlists de la colección (%Ln pistas en sus playlists), y &quot;quitar y guardar&quot; limpiaría cada una de ellas que tenga marcas de stem.

¿Previsualizar todas las playlists o elegir antes una playlist?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; of the collection itself: the preview takes every track of every playlist of the collection, and &quot;remove &amp; save&quot; would clean each of them that carries stem markers.

Preview every playlist, or choose one playlist first?</source>
        <translation>&quot;%1&quot; de la propia colección: la vista previa toma todas las pistas de todas las playlists de la colección, y &quot;quitar y guardar&quot; limpiaría cada una de ellas que tenga marcas de stem.

¿Previsualizar todas las playlists o elegir antes una playlist?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The playlist &quot;%1&quot; is not in %2 any more (renamed or removed in Traktor?), so the preview shows no track.

Press &quot;%3&quot; to list the playlists the file has now.</source>
        <translation>La playlist &quot;%1&quot; ya no está en %2 (¿se renombró o se eliminó en Traktor?), así que la vista previa no muestra ninguna pista.

Pulsa &quot;%3&quot; para ver las playlists que tiene ahora el archivo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No track of the previewed playlist, every playlist of %1, carries stem markers; the fields now name another. Press &quot;preview&quot; to see what they name.</source>
        <translation>Ninguna pista de la playlist previsualizada, todas las playlists de %1, tiene marcas de stem; los campos indican ahora otra. Pulsa &quot;vista previa&quot; para ver lo que indican.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No track of the previewed playlist, &quot;%1&quot;, carries stem markers; the fields now name another. Press &quot;preview&quot; to see what they name.</source>
        <translation>Ninguna pista de la playlist previsualizada, &quot;%1&quot;, tiene marcas de stem; los campos indican ahora otra. Pulsa &quot;vista previa&quot; para ver lo que indican.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  collection: %1
  playlist file: %2
  playlist: %3</source>
        <translation>  colección: %1
  archivo de playlist: %2
  playlist: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The tables show the preview of
%1

but the fields now say
%2

Preview again to see what the fields name, or save the tracks of the earlier preview.</source>
        <translation>Las tablas muestran la vista previa de
%1

pero los campos ahora dicen
%2

Vuelve a previsualizar para ver lo que indican los campos o guarda las pistas de la vista previa anterior.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>collection</source>
        <translation>colección</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlist file</source>
        <translation>archivo de playlist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlist</source>
        <translation>playlist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1  — the tables show the preview of %2 with %3; changed since: %4</source>
        <translation>%1  — las tablas muestran la vista previa de %2 con %3; cambiado desde entonces: %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>swapped in: %1 no longer carries the stem markers of the tracks on the right</source>
        <translation>reemplazada: %1 ya no tiene las marcas de stem de las pistas de la derecha</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>swapped in: %1 no longer carries the stem markers of the tracks ticked on the right; %Ln tracks keep their markers by choice</source>
        <translation>
            <numerusform>reemplazada: %1 ya no tiene las marcas de stem de las pistas marcadas a la derecha; %Ln pista conserva sus marcas a propósito</numerusform>
            <numerusform>reemplazada: %1 ya no tiene las marcas de stem de las pistas marcadas a la derecha; %Ln pistas conservan sus marcas a propósito</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%Ln tracks cleaned</source>
        <translation>
            <numerusform>%Ln pista limpiada</numerusform>
            <numerusform>%Ln pistas limpiadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln kept their stem markers by choice</source>
        <translation>
            <numerusform>%Ln conservó sus marcas de stem a propósito</numerusform>
            <numerusform>%Ln conservaron sus marcas de stem a propósito</numerusform>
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
        <translation>La colección corregida es ahora tu colección:
  %1
%2.

La copia de seguridad de la colección tal como era está en:
  %3

&quot;deshacer&quot; la restaura.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The collection is back as it was before the swap:
  %1
put back from:
  %2</source>
        <translation>La colección vuelve a estar como antes del reemplazo:
  %1
restaurada desde:
  %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup is back in the place of your collection:
  %1
put back from:
  %2</source>
        <translation>La copia de seguridad ocupa de nuevo el lugar de tu colección:
  %1
restaurada desde:
  %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1

The collection it replaced is backed up in:
  %2</source>
        <translation>%1

La copia de seguridad de la colección que reemplazó está en:
  %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>press &quot;undo swap&quot;, or run %1 restore &quot;%2&quot; &quot;%3&quot;</source>
        <translation>pulsa &quot;deshacer&quot; o ejecuta %1 restore &quot;%2&quot; &quot;%3&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>another quarnelle command (in another window or the companion) is swapping or restoring the collection %1 right now, so the swap changed nothing: let that one finish, then try again</source>
        <translation>otra operación de quarnelle (en otra ventana o en la línea de comandos) está reemplazando o restaurando la colección %1 en este momento, así que el reemplazo no cambió nada: deja que termine y vuelve a intentarlo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>another quarnelle command (in another window or the companion) is swapping or restoring the collection %1 right now, so the restore changed nothing: let that one finish, then try again</source>
        <translation>otra operación de quarnelle (en otra ventana o en la línea de comandos) está reemplazando o restaurando la colección %1 en este momento, así que la restauración no cambió nada: deja que termine y vuelve a intentarlo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The last swap was of %1, not of the collection in the field (%2): an undo puts back only the collection the field names, so nothing was changed. Put %1 in the field to undo that swap.</source>
        <translation>El último reemplazo fue de %1, no de la colección del campo (%2): deshacer solo restaura la colección que indica el campo, así que no se cambió nada. Pon %1 en el campo para deshacer ese reemplazo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The remembered swap names the backup %1, which is not in the backup folder of %2: no swap of quarnelle&apos;s made it, so it is not used and nothing was changed. The collection&apos;s own backups are in &quot;backups…&quot;.</source>
        <translation>El reemplazo recordado indica la copia de seguridad %1, que no está en la carpeta de copias de seguridad de %2: no la hizo ningún reemplazo de quarnelle, así que no se usa y no se cambió nada. Las copias de seguridad de la propia colección están en &quot;copias…&quot;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be written, so after a restart quarnelle cannot tell what Traktor changed since; the backups stay in &quot;backups…&quot;</source>
        <translation>no se puede escribir %1, así que, tras un reinicio, quarnelle no podrá saber qué cambió Traktor desde entonces; las copias de seguridad siguen en &quot;copias…&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be written, so after a restart quarnelle cannot tell what Traktor changed since; the backups stay in &quot;backups…&quot; (%2)</source>
        <translation>no se puede escribir %1, así que, tras un reinicio, quarnelle no podrá saber qué cambió Traktor desde entonces; las copias de seguridad siguen en &quot;copias…&quot; (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Drop one NML file, or the collection and a playlist export together: %n were dropped.</source>
        <translation>
            <numerusform>Suelta un archivo NML, o la colección y una playlist exportada juntas: se soltó %n.</numerusform>
            <numerusform>Suelta un archivo NML, o la colección y una playlist exportada juntas: se soltaron %n.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is a playlist export: it went into the playlist field</source>
        <translation>%1 es una playlist exportada: se puso en el campo de playlist</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the collection changed while it was read</source>
        <translation>la colección cambió mientras se leía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection changed while it was read, so its fixed copy was not kept; try again with Traktor closed</source>
        <translation>la colección cambió mientras se leía, así que no se conservó su copia corregida; vuelve a intentarlo con Traktor cerrado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the written file does not read back as meant: %1</source>
        <translation>el archivo escrito no se lee igual que lo previsto: %1</translation>
    </message>
    <message>
        <location filename="../app/app.cpp" line="+80"/>
        <location filename="../commands/commands.cpp" line="+249"/>
        <location line="+16"/>
        <location line="+6"/>
        <source>reading</source>
        <translation>leyendo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>writing</source>
        <translation>escribiendo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../commands/commands.cpp" line="+47"/>
        <location filename="../commands/swap.cpp" line="+110"/>
        <location line="+17"/>
        <source>checking</source>
        <translation>comprobando</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../commands/swap.cpp" line="+33"/>
        <source>comparing</source>
        <translation>comparando</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../commands/swap.cpp" line="+149"/>
        <source>swapping</source>
        <translation>reemplazando</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../commands/placing.cpp" line="+248"/>
        <location filename="../commands/swap.cpp" line="+142"/>
        <location line="+14"/>
        <source>putting back</source>
        <translation>restaurando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>counting</source>
        <translation>contando</translation>
    </message>
    <message>
        <location line="+761"/>
        <source>showing %1 of %2 • %3 of %4</source>
        <translation>se muestran %1 de %2 • %3 de %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../commands/messages.cpp" line="-411"/>
        <source>kept by choice: %1</source>
        <translation>conservadas a propósito: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/backups_window.cpp" line="+214"/>
        <source>Delete %n backups that quarnelle made (%1)?

%2

They cannot be brought back.</source>
        <translation>
            <numerusform>¿Borrar %n copia de seguridad hecha por quarnelle (%1)?

%2

No se podrá recuperar.</numerusform>
            <numerusform>¿Borrar %n copias de seguridad hechas por quarnelle (%1)?

%2

No se podrán recuperar.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/workflow.cpp" line="+258"/>
        <source>its playlists</source>
        <translation>sus playlists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scan playlists</source>
        <translation>leer playlists</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../commands/backing_up.cpp" line="+23"/>
        <source>&apos;%1&apos; changed before it was copied</source>
        <translation>&apos;%1&apos; cambió antes de copiarse</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot write in the folder of &apos;%1&apos;: %2</source>
        <translation>no se puede escribir en la carpeta de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>no se puede abrir &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>cannot copy &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <translation>no se puede copiar &apos;%1&apos; a &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>no se puede escribir &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the copy of &apos;%1&apos; does not read back as the file</source>
        <translation>la copia de &apos;%1&apos; no se lee igual que el archivo</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the backup folder &apos;%1&apos; is reached through a symbolic link, which quarnelle does not follow there: make it a folder</source>
        <translation>a la carpeta de copias de seguridad &apos;%1&apos; se llega por un enlace simbólico, que quarnelle no sigue ahí: conviértela en una carpeta real</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create the folder &apos;%1&apos;: %2</source>
        <translation>no se puede crear la carpeta &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>backing up</source>
        <translation>copiando de seguridad</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the folder %1 could not be synced</source>
        <translation>no se pudo sincronizar la carpeta %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot name the backup &apos;%1&apos;: %2</source>
        <translation>no se puede poner nombre a la copia de seguridad &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Could not back up the collection, so nothing was changed:
%1</source>
        <translation>No se pudo hacer la copia de seguridad de la colección, así que no se cambió nada:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not back up the collection, so nothing was changed: %1</source>
        <translation>no se pudo hacer la copia de seguridad de la colección, así que no se cambió nada: %1</translation>
    </message>
    <message>
        <location filename="../commands/backups.cpp" line="+15"/>
        <source>Not deleted</source>
        <translation>No se borró</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>quarnelle, before swap</source>
        <translation>quarnelle, antes del reemplazo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>quarnelle, before undo</source>
        <translation>quarnelle, antes de deshacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>quarnelle, before restore</source>
        <translation>quarnelle, antes de la restauración</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is not a backup quarnelle made, so it stays</source>
        <translation>%1 no es una copia de seguridad hecha por quarnelle, así que se queda</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot delete %1</source>
        <translation>no se puede borrar %1</translation>
    </message>
    <message>
        <location filename="../commands/commands.cpp" line="-282"/>
        <source>no file named</source>
        <translation>no se indicó ningún archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>is no regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is empty; %1</source>
        <translation>el archivo está vacío; %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is not an XML file, so not a Traktor file: is it the right file? (%1)</source>
        <translation>no es un archivo XML, así que no es un archivo de Traktor: ¿es el archivo correcto? (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it ends early at line %1: it may be incomplete (copied or saved only in part); %2 (%3)</source>
        <translation>se corta en la línea %1: puede estar incompleto (copiado o guardado solo en parte); %2 (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it ends early at line %1: it may be incomplete (copied or saved only in part) (%2)</source>
        <translation>se corta en la línea %1: puede estar incompleto (copiado o guardado solo en parte) (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it ends early: it may be incomplete (copied or saved only in part); %1 (%2)</source>
        <translation>se corta antes de tiempo: puede estar incompleto (copiado o guardado solo en parte); %1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it ends early: it may be incomplete (copied or saved only in part) (%1)</source>
        <translation>se corta antes de tiempo: puede estar incompleto (copiado o guardado solo en parte) (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is broken at line %1; %2 (%3)</source>
        <translation>está dañado en la línea %1; %2 (%3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is broken; %1 (%2)</source>
        <translation>está dañado; %1 (%2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its folder cannot be written (%1)</source>
        <translation>no se puede escribir en su carpeta (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its folder does not exist</source>
        <translation>su carpeta no existe</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&apos;%1&apos; is the main collection file</source>
        <translation>&apos;%1&apos; es el archivo de la colección principal</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Traktor keeps backups of it in %1, the newest %2 (%3)</source>
        <translation>Traktor guarda copias de seguridad de este archivo en %1; la más reciente, %2 (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Traktor keeps backups of it in %1</source>
        <translation>Traktor guarda copias de seguridad de este archivo en %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>file: none (the field is empty)</source>
        <translation>archivo: ninguno (el campo está vacío)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>file: %1 (%2)</source>
        <translation>archivo: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>file: %1</source>
        <translation>archivo: %1</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>cannot take the rights of the owner of %1 (run as root, quarnelle works on another user&apos;s collection as that user), so nothing was changed</source>
        <translation>no se pueden tomar los derechos del propietario de %1 (ejecutado como root, quarnelle trabaja en la colección de otro usuario como ese usuario), así que no se cambió nada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot take the owner&apos;s rights</source>
        <translation>No se pueden tomar los derechos del propietario</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>no entry named by the last preview carries stem markers</source>
        <translation>ninguna entrada de la última vista previa tiene marcas de stem</translation>
    </message>
    <message>
        <location filename="../commands/include/commands/messages.h" line="+16"/>
        <source>Missing file</source>
        <translation>Falta un archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parse error</source>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write error</source>
        <translation>Error de escritura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a valid MAIN collection.nml</source>
        <translation>Elige un collection.nml PRINCIPAL válido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a valid PLAYLIST NML</source>
        <translation>Elige un NML de PLAYLIST válido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please choose a valid playlist NML first.</source>
        <translation>Elige primero un NML de playlist válido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to collect targets from subset:
%1</source>
        <translation>No se pudieron reunir las pistas objetivo de la playlist:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to build preview:
%1</source>
        <translation>No se pudo crear la vista previa:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to process MAIN NML:
%1</source>
        <translation>No se pudo procesar el NML PRINCIPAL:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to write output:
%1</source>
        <translation>No se pudo escribir el archivo de salida:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to read playlist file:
%1</source>
        <translation>No se pudo leer el archivo de playlist:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ready • choose files, preview, then remove &amp; save</source>
        <translation>listo • elige los archivos, vista previa y luego quitar y guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no targets — click Preview first</source>
        <translation>sin pistas objetivo — pulsa primero Vista previa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing to remove (need-removal list is empty)</source>
        <translation>nada que quitar (la lista por limpiar está vacía)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No targets</source>
        <translation>Sin pistas objetivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Preview first to load the playlist and detect targets.</source>
        <translation>Pulsa primero Vista previa para cargar la playlist y detectar las pistas objetivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to do</source>
        <translation>Nada que hacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No entries require changes based on the current playlist.</source>
        <translation>Ninguna entrada necesita cambios según la playlist actual.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing to remove: every track with stem markers is unticked (kept)</source>
        <translation>nada que quitar: todas las pistas con marcas de stem están desmarcadas (se conservan)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every track that carries stem markers is unticked in the right table, so each keeps its markers. Tick the tracks to clean.</source>
        <translation>Todas las pistas con marcas de stem están desmarcadas en la tabla de la derecha, así que cada una conserva sus marcas. Marca las pistas que quieras limpiar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no &lt;PLAYLIST&gt; names found; using all tracks in subset</source>
        <translation>no se encontraron nombres &lt;PLAYLIST&gt;; se usan todas las pistas del archivo de playlist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;swap in…&quot; is not offered: the collection&apos;s folder cannot be written, so nothing can take its place there</source>
        <translation>&quot;reemplazar…&quot; no está disponible: no se puede escribir en la carpeta de la colección, así que nada puede ocupar su lugar allí</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection&apos;s own playlists: choose one; preview and save use the collection as the playlist file, no export needed</source>
        <translation>las playlists de la propia colección: elige una; la vista previa y el guardado usan la colección como archivo de playlist, sin necesidad de exportar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing removed</source>
        <translation>No se quitó nada</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Traktor is running</source>
        <translation>Traktor está en ejecución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collection changed</source>
        <translation>La colección cambió</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection changed since the fixed file was made (Traktor ran?): preview and save again</source>
        <translation>la colección cambió desde que se creó el archivo corregido (¿se abrió Traktor?): vuelve a hacer la vista previa y a guardar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the fixed file is gone or changed since it was saved: save again</source>
        <translation>el archivo corregido ya no está o cambió desde que se guardó: vuelve a guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup failed</source>
        <translation>Falló la copia de seguridad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap failed</source>
        <translation>Falló el reemplazo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo failed</source>
        <translation>No se pudo deshacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot restore</source>
        <translation>No se puede restaurar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Far fewer tracks</source>
        <translation>Muchas menos pistas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot check for Traktor</source>
        <translation>No se puede comprobar si Traktor está abierto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection changed since the swap (Traktor saved it?), so undoing the swap would lose what changed: nothing was changed. To go back to the collection as it was before the swap, put its backup back with &quot;backups…&quot;.</source>
        <translation>la colección cambió desde el reemplazo (¿la guardó Traktor?), así que deshacer el reemplazo perdería esos cambios: no se cambió nada. Para volver a la colección tal como era antes del reemplazo, restaura su copia de seguridad con &quot;copias…&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the collection changed while swapping (Traktor or a sync client wrote it): it holds what that program wrote, and nothing was replaced. Quit Traktor and any sync client, then preview, save and swap again.</source>
        <translation>la colección cambió durante el reemplazo (la escribió Traktor o un cliente de sincronización): contiene lo que escribió ese programa y no se reemplazó nada. Cierra Traktor y cualquier cliente de sincronización y vuelve a hacer la vista previa, guardar y reemplazar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Changed since</source>
        <translation>Cambió desde entonces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No collection there</source>
        <translation>No hay ninguna colección ahí</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>stem files (.stem.mp4) stay on disk as they are: Traktor may read stem data back from a stem file when it analyses or imports that file again</source>
        <translation>los archivos stem (.stem.mp4) quedan en el disco tal como están: Traktor puede volver a leer los datos de stems de un archivo stem cuando lo analice o lo importe de nuevo</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>all playlists of the file</source>
        <translation>todas las playlists del archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>every playlist</source>
        <translation>todas las playlists</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No playlist file is named: press &quot;its playlists&quot; to choose one of the collection&apos;s own playlists (no export needed), or &quot;select…&quot; for a playlist export.</source>
        <translation>No se indicó ningún archivo de playlist: pulsa &quot;sus playlists&quot; para elegir una de las playlists de la propia colección (sin exportar nada) o &quot;elegir…&quot; para una playlist exportada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>or press &quot;swap in…&quot;: it checks that Traktor is closed, backs the collection up and puts the fixed file in its place</source>
        <translation>o pulsa &quot;reemplazar…&quot;: comprueba que Traktor esté cerrado, hace una copia de seguridad de la colección y pone el archivo corregido en su lugar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Every playlist of the collection</source>
        <translation>Todas las playlists de la colección</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Playlist not found</source>
        <translation>No se encontró la playlist</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The fields changed since the preview</source>
        <translation>Los campos cambiaron desde la vista previa</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Swapped in</source>
        <translation>Reemplazo hecho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap undone</source>
        <translation>Reemplazo deshecho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup put back</source>
        <translation>Copia de seguridad restaurada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the backup folder</source>
        <translation>Mostrar la carpeta de copias</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another quarnelle command at work</source>
        <translation>Otra operación de quarnelle en curso</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot undo the swap</source>
        <translation>No se puede deshacer el reemplazo</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Drop one file</source>
        <translation>Suelta un solo archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Both dropped files are playlist exports: drop the collection and one export.</source>
        <translation>Los dos archivos soltados son playlists exportadas: suelta la colección y una playlist exportada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neither dropped file is a playlist export: drop the collection and one export.</source>
        <translation>Ninguno de los archivos soltados es una playlist exportada: suelta la colección y una playlist exportada.</translation>
    </message>
    <message>
        <location filename="../commands/placing.cpp" line="-170"/>
        <source>the system moved the collection aside to %1 and could not give it its name back</source>
        <translation>el sistema apartó la colección a %1 y no pudo devolverle su nombre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With Traktor closed, rename %1 to %2.</source>
        <translation>Con Traktor cerrado, cambia el nombre de %1 a %2.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>a write to the collection came in while swapping</source>
        <translation>llegó una escritura a la colección durante el reemplazo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot exchange the files back: %1</source>
        <translation>no se pueden volver a intercambiar los archivos: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What that program wrote is kept in %1: with Traktor closed, put it in the place of %2 if it is the newer collection.</source>
        <translation>Lo que escribió ese programa se guarda en %1: con Traktor cerrado, ponlo en lugar de %2 si es la colección más reciente.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&apos;%1&apos; does not read back as the file put in its place</source>
        <translation>&apos;%1&apos; no se lee igual que el archivo puesto en su lugar</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>cannot replace &apos;%1&apos;: %2</source>
        <translation>no se puede reemplazar &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>another program wrote the collection or put a file in its place meanwhile; what it holds now was left as it is</source>
        <translation>otro programa escribió la colección o puso un archivo en su lugar mientras tanto; lo que contiene ahora se dejó tal cual</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>there is no backup of it</source>
        <translation>no hay copia de seguridad de ella</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&apos;%1&apos; does not read back as the backup</source>
        <translation>&apos;%1&apos; no se lee igual que la copia de seguridad</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The swap failed, and the collection is as it was:
%1</source>
        <translation>Falló el reemplazo y la colección está como estaba:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The restore failed, and the collection is as it was:
%1</source>
        <translation>Falló la restauración y la colección está como estaba:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the swap failed, and the collection is as it was: %1</source>
        <translation>falló el reemplazo y la colección está como estaba: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the restore failed, and the collection is as it was: %1</source>
        <translation>falló la restauración y la colección está como estaba: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The swap failed, and the collection is back as it was:
%1</source>
        <translation>Falló el reemplazo y la colección ha vuelto a como estaba:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The restore failed, and the collection is back as it was:
%1</source>
        <translation>Falló la restauración y la colección ha vuelto a como estaba:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the swap failed, and the collection is back as it was: %1</source>
        <translation>falló el reemplazo y la colección ha vuelto a como estaba: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the restore failed, and the collection is back as it was: %1</source>
        <translation>falló la restauración y la colección ha vuelto a como estaba: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The swap failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place:
%1</source>
        <translation>Falló el reemplazo y la colección ya no está: otro programa la eliminó mientras tanto y no se puso nada en su lugar:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The restore failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place:
%1</source>
        <translation>Falló la restauración y la colección ya no está: otro programa la eliminó mientras tanto y no se puso nada en su lugar:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the swap failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place: %1</source>
        <translation>falló el reemplazo y la colección ya no está: otro programa la eliminó mientras tanto y no se puso nada en su lugar: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the restore failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place: %1</source>
        <translation>falló la restauración y la colección ya no está: otro programa la eliminó mientras tanto y no se puso nada en su lugar: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1
The backup stays: %2</source>
        <translation>%1
La copia de seguridad se queda: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; the backup stays: %2</source>
        <translation>%1; la copia de seguridad se queda: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With Traktor closed, copy the backup %1 over %2.</source>
        <translation>Con Traktor cerrado, sobrescribe %2 con la copia de seguridad %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The swap failed, and the collection could not be put back as it was:
%1
%2</source>
        <translation>Falló el reemplazo y no se pudo devolver la colección a como estaba:
%1
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The restore failed, and the collection could not be put back as it was:
%1
%2</source>
        <translation>Falló la restauración y no se pudo devolver la colección a como estaba:
%1
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The swap failed, and the collection could not be put back as it was:
%1
%2
%3</source>
        <translation>Falló el reemplazo y no se pudo devolver la colección a como estaba:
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
        <translation>Falló la restauración y no se pudo devolver la colección a como estaba:
%1
%2
%3</translation>
    </message>
    <message>
        <location filename="../commands/swap.cpp" line="-414"/>
        <source>the collection %1 is a folder, not a collection file, so the swap changed nothing: name the collection.nml file itself</source>
        <translation>la colección %1 es una carpeta, no un archivo de colección, así que el reemplazo no cambió nada: indica el propio archivo collection.nml</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is a folder, not a collection file, so the restore changed nothing: name the collection.nml file itself</source>
        <translation>la colección %1 es una carpeta, no un archivo de colección, así que la restauración no cambió nada: indica el propio archivo collection.nml</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the collection %1 is a symbolic link that leads to no file, so the swap changed nothing: name the collection.nml file itself</source>
        <translation>la colección %1 es un enlace simbólico que no lleva a ningún archivo, así que el reemplazo no cambió nada: indica el propio archivo collection.nml</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is a symbolic link that leads to no file, so the restore changed nothing: name the collection.nml file itself</source>
        <translation>la colección %1 es un enlace simbólico que no lleva a ningún archivo, así que la restauración no cambió nada: indica el propio archivo collection.nml</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is not a regular file (a device or a pipe?), so the swap changed nothing: name the collection.nml file itself</source>
        <translation>la colección %1 no es un archivo normal (¿un dispositivo o una tubería?), así que el reemplazo no cambió nada: indica el propio archivo collection.nml</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is not a regular file (a device or a pipe?), so the restore changed nothing: name the collection.nml file itself</source>
        <translation>la colección %1 no es un archivo normal (¿un dispositivo o una tubería?), así que la restauración no cambió nada: indica el propio archivo collection.nml</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>cannot move &apos;%1&apos;: %2</source>
        <translation>no se puede mover &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>copying</source>
        <translation>copiando</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot ready the fixed file, so nothing was changed: %1</source>
        <translation>no se puede preparar el archivo corregido, así que no se cambió nada: %1</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>no backup file %1</source>
        <translation>no existe el archivo de copia de seguridad %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is the collection itself</source>
        <translation>%1 es la propia colección</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is a backup itself, not a collection to put a backup back into (the backup comes first, then the collection)</source>
        <translation>%1 es una copia de seguridad, no una colección en la que restaurar una copia (primero va la copia de seguridad y luego la colección)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>cannot read the collection %1, so nothing was changed</source>
        <translation>no se puede leer la colección %1, así que no se cambió nada</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>cannot copy the backup, so nothing was changed: %1</source>
        <translation>no se puede copiar la copia de seguridad, así que no se cambió nada: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>cannot put the backup in place: %1</source>
        <translation>no se puede poner la copia de seguridad en su lugar: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; does not read back as the backup %2</source>
        <translation>&apos;%1&apos; no se lee igual que la copia de seguridad %2</translation>
    </message>
</context>
<context>
    <name>quarnelle::App</name>
    <message>
        <location filename="../app/app.cpp" line="-772"/>
        <source>NML files (*.nml);;All files (*.*)</source>
        <translation>Archivos NML (*.nml);;Todos los archivos (*.*)</translation>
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
        <translation>Abrir colección…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>choose the main collection file</source>
        <translation>elegir el archivo de la colección principal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open playlist file…</source>
        <translation>Abrir archivo de playlist…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>choose the playlist file and scan it</source>
        <translation>elegir el archivo de playlist y leer sus playlists</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its playlists</source>
        <translation>sus playlists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>offer the collection&apos;s own playlists: no export needed, the collection is the playlist file</source>
        <translation>ofrecer las playlists de la propia colección: sin exportar nada, la colección es el archivo de playlist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>scan playlists</source>
        <translation>leer playlists</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scan the playlist file for its playlists</source>
        <translation>leer las playlists del archivo de playlist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>preview</source>
        <translation>vista previa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>preview the playlist&apos;s tracks</source>
        <translation>previsualizar las pistas de la playlist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>remove &amp; save</source>
        <translation>quitar y guardar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>remove the stem markers and save the fixed collection</source>
        <translation>quitar las marcas de stem y guardar la colección corregida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>swap in…</source>
        <translation>reemplazar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>put the fixed file in the place of the collection, with Traktor closed and a backup first</source>
        <translation>poner el archivo corregido en lugar de la colección, con Traktor cerrado y tras una copia de seguridad</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>undo swap</source>
        <translation>deshacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>put the collection back as it was before the swap</source>
        <translation>devolver la colección a como era antes del reemplazo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backups…</source>
        <translation>copias…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the collection&apos;s backups: put one back, or delete quarnelle&apos;s</source>
        <translation>las copias de seguridad de la colección: restaurar una o borrar las de quarnelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cancel</source>
        <translation>cancelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>stop the reading or writing before anything is replaced</source>
        <translation>detener la lectura o la escritura antes de que se reemplace nada</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Save the log</source>
        <translation>Guardar el registro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The log could not be saved:
%1
file: %2</source>
        <translation>No se pudo guardar el registro:
%1
archivo: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>log saved: %1</source>
        <translation>registro guardado: %1</translation>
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
        <translation>%1 %2 % de %3</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Select collection.nml</source>
        <translation>Elegir collection.nml</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select playlist NML</source>
        <translation>Elegir el NML de playlist</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Drop a file of this computer; %1 is not one.</source>
        <translation>Suelta un archivo de este ordenador; %1 no lo es.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drop an NML file, not a folder: %1</source>
        <translation>Suelta un archivo NML, no una carpeta: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>drop cancelled</source>
        <translation>arrastre cancelado</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>scan cancelled</source>
        <translation>lectura cancelada</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Preview every playlist</source>
        <translation>Previsualizar todas las playlists</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-289"/>
        <source>preview cancelled</source>
        <translation>vista previa cancelada</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Preview again</source>
        <translation>Repetir la vista previa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the previewed tracks</source>
        <translation>Guardar las pistas previsualizadas</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>save cancelled: nothing was written</source>
        <translation>guardado cancelado: no se escribió nada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1
%2

Save the fixed collection in another place?</source>
        <translation>%1
%2

¿Guardar la colección corregida en otro lugar?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save the fixed collection as</source>
        <translation>Guardar la colección corregida como</translation>
    </message>
    <message>
        <location line="+72"/>
        <location line="+12"/>
        <source>swap cancelled: the collection was not replaced</source>
        <translation>reemplazo cancelado: la colección no se reemplazó</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+2"/>
        <source>Swap in</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+2"/>
        <source>Undo swap</source>
        <translation>Deshacer reemplazo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>undo cancelled: the collection was not replaced</source>
        <translation>deshacer cancelado: la colección no se reemplazó</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Restore a backup</source>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>restore cancelled: the collection was not replaced</source>
        <translation>restauración cancelada: la colección no se reemplazó</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1

Put it back anyway?</source>
        <translation>%1

¿Restaurarla de todos modos?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put it back</source>
        <translation>Restaurarla</translation>
    </message>
    <message>
        <location filename="../app/main_layout.cpp" line="+141"/>
        <location line="+2"/>
        <source>select…</source>
        <translation>elegir…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>main collection.nml</source>
        <translation>collection.nml principal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>playlist nml (e.g., &apos;stems to remove.nml&apos;)</source>
        <translation>nml de playlist (p. ej., &apos;stems to remove.nml&apos;)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>choose playlist (optional)</source>
        <translation>elige playlist (opcional)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>keep format</source>
        <translation>mismo formato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the collection&apos;s own bytes and change only the stem markers, so that a diff shows nothing else.
Off: write the fixed collection in its one plain form.</source>
        <translation>Escribe los bytes propios de la colección y cambia solo las marcas de stem, para que una comparación (diff) no muestre nada más.
Desactivado: escribe la colección corregida en su única forma simple.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>search title, artist or path</source>
        <translation>buscar título, artista o ruta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show only the tracks whose title, artist or path holds this text, in both tables (%1)</source>
        <translation>mostrar solo las pistas cuyo título, artista o ruta contiene este texto, en las dos tablas (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>tracks in selected playlist (input)</source>
        <translation>pistas de la playlist elegida (entrada)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tracks that will be modified (need-removal only)</source>
        <translation>pistas a modificar (solo las que hay que limpiar)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>info / log</source>
        <translation>info / registro</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Save the log…</source>
        <translation>Guardar el registro…</translation>
    </message>
</context>
<context>
    <name>quarnelle::BackupsWindow</name>
    <message>
        <location filename="../app/backups_window.cpp" line="-176"/>
        <source>made</source>
        <translation>creada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>size</source>
        <translation>tamaño</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tracks</source>
        <translation>pistas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>made by</source>
        <translation>creada por</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Backups of %1</source>
        <translation>Copias de seguridad de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>in %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>restore…</source>
        <translation>restaurar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show in folder</source>
        <translation>mostrar en carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>delete…</source>
        <translation>borrar…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>put the chosen backup back in the place of the collection, after a question (%1)</source>
        <translation>poner la copia de seguridad elegida en lugar de la colección, tras una pregunta (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open the backup folder in the file manager</source>
        <translation>abrir la carpeta de copias de seguridad en el gestor de archivos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>close</source>
        <translation>cerrar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>delete the chosen backups that quarnelle made; Traktor&apos;s own stay (%1)</source>
        <translation>borrar las copias de seguridad elegidas que hizo quarnelle; las de Traktor se quedan (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot show the folder</source>
        <translation>No se puede mostrar la carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file manager answered. The backups are in
%1
(the name of the chosen one: %2)</source>
        <translation>Ningún gestor de archivos respondió. Las copias de seguridad están en
%1
(el nombre de la elegida: %2)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Delete backups</source>
        <translation>Borrar copias de seguridad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>quarnelle::DetailsLine</name>
    <message>
        <location filename="../app/details_line.cpp" line="+25"/>
        <source>current track</source>
        <translation>pista actual</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the whole path of the current row of a table and the stem markers its entry carries</source>
        <translation>la ruta completa de la fila actual de una tabla y las marcas de stem de su entrada</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>stem markers: %1</source>
        <translation>marcas de stem: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no stem markers</source>
        <translation>sin marcas de stem</translation>
    </message>
</context>
<context>
    <name>quarnelle::MenuBar</name>
    <message>
        <location filename="../app/menu_bar.cpp" line="+76"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent collections</source>
        <translation>Colecciones recientes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the fixed file in the file manager</source>
        <translation>Mostrar el archivo corregido en el gestor de archivos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the collection in the file manager</source>
        <translation>Mostrar la colección en el gestor de archivos</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the log…</source>
        <translation>Guardar el registro…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Actions</source>
        <translation>A&amp;cciones</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>About quarnelle</source>
        <translation>Acerca de quarnelle</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(none yet)</source>
        <translation>(ninguna todavía)</translation>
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

Quita las marcas de stem de las pistas de una playlist en una colección de Traktor, en una copia junto a ella, y pone la copia en su lugar tras hacer una copia de seguridad.

Está hecho con estas bibliotecas, bajo sus licencias:
• Qt %2 — GNU LGPL 3.0 (enlazada como bibliotecas compartidas, que se pueden sustituir)
• expat — licencia MIT
• ICU — licencia Unicode (ICU)
• zimg — WTFPL
• xxHash — licencia BSD de 2 cláusulas
• CLI11 — licencia BSD de 3 cláusulas (la línea de comandos)
• nlohmann/json — licencia MIT
• la fuente Didact Gothic — SIL Open Font License 1.1
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>• the GCC and mingw-w64 runtimes — GPL 3 with the GCC Runtime Library Exception, and mingw-w64&apos;s own licences

The licence texts are in the folder &quot;licences&quot; beside the program.</source>
        <translation>• los entornos de ejecución de GCC y mingw-w64 — GPL 3 con la GCC Runtime Library Exception, y las licencias propias de mingw-w64

Los textos de las licencias están en la carpeta &quot;licences&quot; junto al programa.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — copy the chosen rows of a table, or the log&apos;s selected text</source>
        <translation>%1 — copiar las filas elegidas de una tabla o el texto seleccionado del registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space — tick or untick the current row of the right table (an unticked track keeps its markers)</source>
        <translation>Espacio — marcar o desmarcar la fila actual de la tabla de la derecha (una pista desmarcada conserva sus marcas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab, Shift+Tab — the next and the previous control</source>
        <translation>Tab, Mayús+Tab — el control siguiente y el anterior</translation>
    </message>
</context>
<context>
    <name>quarnelle::PreviewModel</name>
    <message>
        <location filename="../app/include/app/preview_model.h" line="+111"/>
        <source>not in collection</source>
        <translation>no está en la colección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No entry of the main collection has this track&apos;s path: its title and artist come from the playlist file, and remove &amp; save changes nothing for it. Was the playlist exported from this collection?</source>
        <translation>Ninguna entrada de la colección principal tiene la ruta de esta pista: su título y artista vienen del archivo de playlist, y quitar y guardar no cambia nada en ella. ¿Se exportó la playlist de esta colección?</translation>
    </message>
    <message>
        <location filename="../app/main_layout.cpp" line="-105"/>
        <source>title (main if found)</source>
        <translation>título (principal si existe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>artist (main if found)</source>
        <translation>artista (principal si existe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collection</source>
        <translation>colección</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>markers</source>
        <translation>marcas</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>path</source>
        <translation>ruta</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>clean</source>
        <translation>limpiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>title</source>
        <translation>título</translation>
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
        <translation>el indicador stem en FLAGS de INFO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a STEM rating</source>
        <translation>una valoración STEM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the stem markers of the track&apos;s entry: S a STEMS element, F the stem flag in INFO&apos;s FLAGS, R a STEM rating</source>
        <translation>las marcas de stem de la entrada de la pista: S un elemento STEMS, F el indicador stem en FLAGS de INFO, R una valoración STEM</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>kept: remove &amp; save leaves this track&apos;s stem markers as they are</source>
        <translation>conservada: quitar y guardar deja las marcas de stem de esta pista como están</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cleaned: remove &amp; save removes this track&apos;s stem markers; untick to keep them</source>
        <translation>limpiada: quitar y guardar quita las marcas de stem de esta pista; desmárcala para conservarlas</translation>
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
        <translation>columnas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show or hide the columns of this table</source>
        <translation>mostrar u ocultar las columnas de esta tabla</translation>
    </message>
</context>
<context>
    <name>quarnelle::accessible</name>
    <message>
        <location filename="../app/accessible.cpp" line="+39"/>
        <source>main collection</source>
        <translation>colección principal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the path of the Traktor collection to clean, collection.nml</source>
        <translation>la ruta de la colección de Traktor que se va a limpiar, collection.nml</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>playlist file</source>
        <translation>archivo de playlist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the path of the playlist file exported from Traktor, or of the collection for its own playlists</source>
        <translation>la ruta del archivo de playlist exportado de Traktor, o de la colección para usar sus propias playlists</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>choose playlist</source>
        <translation>elegir playlist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the playlist whose tracks lose their stem markers; every playlist of the file when none is chosen</source>
        <translation>la playlist cuyas pistas pierden sus marcas de stem; todas las playlists del archivo si no se elige ninguna</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keep format</source>
        <translation>mismo formato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write the collection&apos;s own bytes and change only the stem markers, instead of the plain form</source>
        <translation>escribir los bytes propios de la colección y cambiar solo las marcas de stem, en lugar de la forma simple</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>progress</source>
        <translation>progreso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>how far the reading or writing is</source>
        <translation>cuánto lleva la lectura o la escritura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>search</source>
        <translation>buscar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show only the tracks whose title, artist or path holds this text, in both tables</source>
        <translation>mostrar solo las pistas cuyo título, artista o ruta contiene este texto, en las dos tablas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tracks in selected playlist</source>
        <translation>pistas de la playlist elegida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every track of the chosen playlist with its stem markers; the header&apos;s context menu chooses the columns</source>
        <translation>todas las pistas de la playlist elegida con sus marcas de stem; el menú contextual del encabezado elige las columnas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>tracks that will be modified</source>
        <translation>pistas a modificar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the tracks whose stem markers remove &amp; save removes; Space unticks a track to keep its markers</source>
        <translation>las pistas cuyas marcas de stem se quitan con quitar y guardar; Espacio desmarca una pista para conservar sus marcas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>info / log</source>
        <translation>info / registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>what quarnelle did and found, one line each; read only</source>
        <translation>lo que quarnelle hizo y encontró, una línea por cosa; solo lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shown and kept</source>
        <translation>mostradas y conservadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>how many tracks the search shows and how many are kept by choice</source>
        <translation>cuántas pistas muestra la búsqueda y cuántas se conservan a propósito</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>backups</source>
        <translation>copias de seguridad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection&apos;s backups, newest first: when each was made, its size, its tracks and who made it</source>
        <translation>las copias de seguridad de la colección, de la más reciente a la más antigua: cuándo se hizo cada una, su tamaño, sus pistas y quién la hizo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>close</source>
        <translation>cerrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>close the backups window</source>
        <translation>cerrar la ventana de copias de seguridad</translation>
    </message>
</context>
<context>
    <name>quarnelle::ui::HeaderCanvas</name>
    <message>
        <location filename="../ui/header.cpp" line="+26"/>
        <source>search &amp; preview • remove &amp; save</source>
        <translation>buscar y previsualizar • quitar y guardar</translation>
    </message>
</context>
</TS>
