<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot;</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>warning: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>playlists found: %1</source>
        <translation>playlists trouvées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>preview ✓  in playlist: %1 • need removal: %2</source>
        <translation>aperçu ✓  dans la playlist&#xa0;: %1 • à nettoyer&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not in collection: %1 of %2 (check that the playlist was exported from this collection)</source>
        <translation>absents de la collection&#xa0;: %1 sur %2 (vérifiez que la playlist a été exportée de cette collection)</translation>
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
        <translation>enregistré ✓  %1
dans la playlist&#xa0;: %2
à nettoyer&#xa0;: %3
entrées parcourues au total&#xa0;: %4
entrées modifiées&#xa0;: %5
nœuds STEMS retirés&#xa0;: %6
drapeaux effacés&#xa0;: %7
notes effacées&#xa0;: %8
vérifié ✓  %9 entrées de collection relues dans le fichier enregistré</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>to use it: quit Traktor first, keep %1 as a backup (copy it elsewhere),
then rename %2 to %1 and start Traktor again</source>
        <translation>pour l&apos;utiliser&#xa0;: quittez d&apos;abord Traktor, gardez %1 comme sauvegarde (copiez-le ailleurs),
puis renommez %2 en %1 et relancez Traktor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No entry that the last preview named still carries stem markers in
%1
so no file was written.

The collection may have changed since the preview, or it is another file than the one previewed. Click Preview to look again.</source>
        <translation>Aucune entrée citée par le dernier aperçu ne porte encore de marqueurs de stems dans
%1
aucun fichier n&apos;a donc été écrit.

La collection a peut-être changé depuis l&apos;aperçu, ou c&apos;est un autre fichier que celui de l&apos;aperçu. Cliquez sur Aperçu pour revoir.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>nothing written: no entry named by the last preview carries stem markers in %1 — preview again</source>
        <translation>rien d&apos;écrit&#xa0;: aucune entrée citée par le dernier aperçu ne porte de marqueurs de stems dans %1 — refaites l&apos;aperçu</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>none of the %n tracks of the playlist is in the collection: probably the playlist was exported from another collection, or the collection&apos;s folder paths differ (a macOS export against a Windows collection)</source>
        <translation>
            <numerusform>la playlist a %n morceau, et il n&apos;est pas dans la collection&#xa0;: la playlist a sans doute été exportée d&apos;une autre collection, ou les chemins des dossiers diffèrent (un export macOS face à une collection Windows)</numerusform>
            <numerusform>aucun des %n morceaux de la playlist n&apos;est dans la collection&#xa0;: la playlist a sans doute été exportée d&apos;une autre collection, ou les chemins des dossiers diffèrent (un export macOS face à une collection Windows)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a rekordbox library</source>
        <translation>une bibliothèque rekordbox</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an iTunes or Music library</source>
        <translation>une bibliothèque iTunes ou Musique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a VirtualDJ database</source>
        <translation>une base de données VirtualDJ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the collection %1 is %2 (its root element is &lt;%3&gt;), not a Traktor file: choose Traktor&apos;s collection.nml instead</source>
        <translation>la collection %1 est %2 (son élément racine est &lt;%3&gt;), pas un fichier Traktor&#xa0;: choisissez plutôt le collection.nml de Traktor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the playlist file %1 is %2 (its root element is &lt;%3&gt;), not a Traktor file: choose Traktor&apos;s playlist export (.nml) instead</source>
        <translation>le fichier de playlist %1 est %2 (son élément racine est &lt;%3&gt;), pas un fichier Traktor&#xa0;: choisissez plutôt un export de playlist de Traktor (.nml)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the collection %1 does not look like a Traktor file: its root element is &lt;%2&gt;, not &lt;NML&gt;</source>
        <translation>la collection %1 ne ressemble pas à un fichier Traktor&#xa0;: son élément racine est &lt;%2&gt;, pas &lt;NML&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the playlist file %1 does not look like a Traktor file: its root element is &lt;%2&gt;, not &lt;NML&gt;</source>
        <translation>le fichier de playlist %1 ne ressemble pas à un fichier Traktor&#xa0;: son élément racine est &lt;%2&gt;, pas &lt;NML&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no playlist &quot;%1&quot; in %2; it has no playlists</source>
        <translation>pas de playlist «&#xa0;%1&#xa0;» dans %2&#xa0;; le fichier n&apos;a aucune playlist</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>no playlist &quot;%1&quot; in %2; it has %3 and %n more</source>
        <translation>
            <numerusform>pas de playlist «&#xa0;%1&#xa0;» dans %2&#xa0;; le fichier contient %3 et %n autre</numerusform>
            <numerusform>pas de playlist «&#xa0;%1&#xa0;» dans %2&#xa0;; le fichier contient %3 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no playlist &quot;%1&quot; in %2; it has %3</source>
        <translation>pas de playlist «&#xa0;%1&#xa0;» dans %2&#xa0;; le fichier contient %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>note: the last preview was made for %1 with %2</source>
        <translation>remarque&#xa0;: le dernier aperçu a été fait pour %1 avec %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>note: the last preview was made for %1 with %2 (playlist &quot;%3&quot;)</source>
        <translation>remarque&#xa0;: le dernier aperçu a été fait pour %1 avec %2 (playlist «&#xa0;%3&#xa0;»)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Traktor is running (%1): quit Traktor first. Traktor writes its collection when it quits, which would undo the swap.</source>
        <translation>Traktor est ouvert (%1)&#xa0;: quittez d&apos;abord Traktor. Traktor écrit sa collection en quittant, ce qui déferait l&apos;échange.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Traktor is running (%1): quit Traktor first. Traktor writes its collection when it quits, which would undo the restore.</source>
        <translation>Traktor est ouvert (%1)&#xa0;: quittez d&apos;abord Traktor. Traktor écrit sa collection en quittant, ce qui déferait la restauration.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot tell whether Traktor is running: the list of running programs cannot be read. Traktor writes its collection when it quits, which would undo the swap, so nothing was changed; make sure Traktor is closed, then try again.</source>
        <translation>Impossible de savoir si Traktor est ouvert&#xa0;: la liste des programmes en cours ne peut pas être lue. Traktor écrit sa collection en quittant, ce qui déferait l&apos;échange, rien n&apos;a donc été modifié&#xa0;; assurez-vous que Traktor est fermé, puis réessayez.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot tell whether Traktor is running: the list of running programs cannot be read. Traktor writes its collection when it quits, which would undo the restore, so nothing was changed; make sure Traktor is closed, then try again.</source>
        <translation>Impossible de savoir si Traktor est ouvert&#xa0;: la liste des programmes en cours ne peut pas être lue. Traktor écrit sa collection en quittant, ce qui déferait la restauration, rien n&apos;a donc été modifié&#xa0;; assurez-vous que Traktor est fermé, puis réessayez.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is empty, so it was not put back and nothing was changed</source>
        <translation>%1 est vide, il n&apos;a donc pas été remis en place et rien n&apos;a été modifié</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not an XML file, so not a Traktor collection, so it was not put back and nothing was changed</source>
        <translation>%1 n&apos;est pas un fichier XML, donc pas une collection Traktor, il n&apos;a donc pas été remis en place et rien n&apos;a été modifié</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be read completely (%2): it may be cut short, so it was not put back and nothing was changed</source>
        <translation>%1 ne peut pas être lu entièrement (%2)&#xa0;: il est peut-être tronqué, il n&apos;a donc pas été remis en place et rien n&apos;a été modifié</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is broken (%2), so it was not put back and nothing was changed</source>
        <translation>%1 est endommagé (%2), il n&apos;a donc pas été remis en place et rien n&apos;a été modifié</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a Traktor collection: its root element is &lt;%2&gt;, not &lt;NML&gt;, so it was not put back and nothing was changed</source>
        <translation>%1 n&apos;est pas une collection Traktor&#xa0;: son élément racine est &lt;%2&gt;, pas &lt;NML&gt;, il n&apos;a donc pas été remis en place et rien n&apos;a été modifié</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a Traktor collection: it has no COLLECTION, so it was not put back and nothing was changed</source>
        <translation>%1 n&apos;est pas une collection Traktor&#xa0;: il n&apos;a pas d&apos;élément COLLECTION, il n&apos;a donc pas été remis en place et rien n&apos;a été modifié</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 is a playlist export, not a collection (%Ln tracks), so it was not put back and nothing was changed</source>
        <translation>
            <numerusform>%1 est un export de playlist, pas une collection (%Ln morceau), il n&apos;a donc pas été remis en place et rien n&apos;a été modifié</numerusform>
            <numerusform>%1 est un export de playlist, pas une collection (%Ln morceaux), il n&apos;a donc pas été remis en place et rien n&apos;a été modifié</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%Ln tracks</source>
        <translation>
            <numerusform>%Ln morceau</numerusform>
            <numerusform>%Ln morceaux</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds %2, less than half of the %3 in %4: tracks imported since would be gone</source>
        <translation>%1 contient %2, moins de la moitié des %3 de %4&#xa0;: les morceaux importés depuis disparaîtraient</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put the fixed collection in the place of your collection?

  collection: %1
  fixed file: %2
  backup of the collection goes to: %3

Traktor must be closed. &quot;undo swap&quot; puts the backup back.</source>
        <translation>Mettre la collection corrigée à la place de votre collection&#xa0;?

  collection&#xa0;: %1
  fichier corrigé&#xa0;: %2
  la sauvegarde de la collection va dans&#xa0;: %3

Traktor doit être fermé. «&#xa0;annuler l&apos;échange&#xa0;» remet la sauvegarde en place.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Put the collection back as it was before the swap?

  backup: %1
  collection: %2

The collection as it is now is backed up first, to %3. Traktor must be closed.</source>
        <translation>Remettre la collection telle qu&apos;elle était avant l&apos;échange&#xa0;?

  sauvegarde&#xa0;: %1
  collection&#xa0;: %2

La collection telle qu&apos;elle est maintenant est d&apos;abord sauvegardée, dans %3. Traktor doit être fermé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Put this backup back in the place of your collection?

  backup: %1
  collection: %2

The collection as it is now is backed up first, to %3. Traktor must be closed.</source>
        <translation>Remettre cette sauvegarde à la place de votre collection&#xa0;?

  sauvegarde&#xa0;: %1
  collection&#xa0;: %2

La collection telle qu&apos;elle est maintenant est d&apos;abord sauvegardée, dans %3. Traktor doit être fermé.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the files of the last preview: %1</source>
        <translation>les fichiers du dernier aperçu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the files of the last preview: %1 with %2</source>
        <translation>les fichiers du dernier aperçu&#xa0;: %1 avec %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>found the newest Traktor&apos;s collection: %1 (choose another with &quot;select…&quot;)</source>
        <translation>collection Traktor la plus récente trouvée&#xa0;: %1 (choisissez-en une autre avec «&#xa0;choisir…&#xa0;»)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the last swap, into %1, can still be undone: &quot;undo swap&quot; puts back %2</source>
        <translation>le dernier échange, dans %1, peut encore être annulé&#xa0;: «&#xa0;annuler l&apos;échange&#xa0;» remet %2 en place</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>swapped in: %1 now holds the fixed collection</source>
        <translation>échange fait&#xa0;: %1 contient maintenant la collection corrigée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>note: this volume cannot exchange two files in one step (FAT, exFAT or a network share?), so the collection was replaced right after a last look at it; keep Traktor and sync clients closed while swapping</source>
        <translation>remarque&#xa0;: ce volume ne peut pas échanger deux fichiers en une étape (FAT, exFAT ou un partage réseau&#xa0;?), la collection a donc été remplacée juste après un dernier contrôle&#xa0;; gardez Traktor et les clients de synchronisation fermés pendant l&apos;échange</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backup of the collection as it was: %1</source>
        <translation>sauvegarde de la collection telle qu&apos;elle était&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to undo: %1 (once Traktor has saved the collection, this asks first: it would roll back what Traktor changed since)</source>
        <translation>pour annuler&#xa0;: %1 (une fois que Traktor a enregistré la collection, ceci demande d&apos;abord&#xa0;: cela annulerait ce que Traktor a changé depuis)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the collection changed while putting the backup back (Traktor or a sync client wrote it): it holds what that program wrote, and nothing was replaced. Quit Traktor and any sync client, then restore again.</source>
        <translation>la collection a changé pendant la remise en place de la sauvegarde (écrite par Traktor ou un client de synchronisation)&#xa0;: elle contient ce que ce programme a écrit, et rien n&apos;a été remplacé. Quittez Traktor et tout client de synchronisation, puis restaurez à nouveau.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the swap is done, but the folder %1 could not be synced: a power cut in the next moments could still undo it. The backup stays.</source>
        <translation>l&apos;échange est fait, mais le dossier %1 n&apos;a pas pu être synchronisé&#xa0;: une coupure de courant dans les prochains instants pourrait encore le défaire. La sauvegarde reste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the restore is done, but the folder %1 could not be synced: a power cut in the next moments could still undo it. The backup stays.</source>
        <translation>la restauration est faite, mais le dossier %1 n&apos;a pas pu être synchronisé&#xa0;: une coupure de courant dans les prochains instants pourrait encore la défaire. La sauvegarde reste.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is written, but the folder %2 could not be synced: a power cut in the next moments could still undo it.</source>
        <translation>%1 est écrit, mais le dossier %2 n&apos;a pas pu être synchronisé&#xa0;: une coupure de courant dans les prochains instants pourrait encore le défaire.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%Ln tracks added</source>
        <translation>
            <numerusform>%Ln morceau ajouté</numerusform>
            <numerusform>%Ln morceaux ajoutés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln tracks changed</source>
        <translation>
            <numerusform>%Ln morceau modifié</numerusform>
            <numerusform>%Ln morceaux modifiés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln tracks removed</source>
        <translation>
            <numerusform>%Ln morceau retiré</numerusform>
            <numerusform>%Ln morceaux retirés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlists or settings changed</source>
        <translation>playlists ou réglages modifiés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing but stem markers</source>
        <translation>rien d&apos;autre que des marqueurs de stems</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the collection %1 changed since quarnelle swapped the fixed collection in (Traktor saved it?): putting %2 back would roll back %3 since that backup. Nothing was changed.</source>
        <translation>la collection %1 a changé depuis que quarnelle y a mis la collection corrigée (enregistrée par Traktor&#xa0;?)&#xa0;: remettre %2 en place annulerait, depuis cette sauvegarde&#xa0;: %3. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the collection %1 changed since quarnelle last put a file in its place (Traktor saved it?): putting %2 back would roll back %3 since that backup. Nothing was changed.</source>
        <translation>la collection %1 a changé depuis que quarnelle a mis un fichier à sa place pour la dernière fois (enregistrée par Traktor&#xa0;?)&#xa0;: remettre %2 en place annulerait, depuis cette sauvegarde&#xa0;: %3. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>there is no collection %1 (a typo, or a drive not connected?), so nothing was put back</source>
        <translation>il n&apos;y a pas de collection %1 (une faute de frappe, ou un disque non connecté&#xa0;?), rien n&apos;a donc été remis en place</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>put back: %1 holds the backup %2</source>
        <translation>remis en place&#xa0;: %1 contient la sauvegarde %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backup of the collection it replaced: %1</source>
        <translation>sauvegarde de la collection remplacée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 — %2 playlists, both are used</source>
        <translation>%1 — %2 playlists, les deux sont utilisées</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 — %n playlists, all are used</source>
        <translation>
            <numerusform>%1 — %n playlist, toutes sont utilisées</numerusform>
            <numerusform>%1 — %n playlists, toutes sont utilisées</numerusform>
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
            <numerusform>«&#xa0;%1&#xa0;» de la collection elle-même&#xa0;: l&apos;aperçu prend chaque morceau de chaque playlist de la collection (%Ln morceau dans ses playlists), et «&#xa0;retirer &amp; enregistrer&#xa0;» nettoierait chacun d&apos;eux qui porte des marqueurs de stems.

Aperçu de toutes les playlists, ou choisir d&apos;abord une playlist&#xa0;?</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» de la collection elle-même&#xa0;: l&apos;aperçu prend chaque morceau de chaque playlist de la collection (%Ln morceaux dans ses playlists), et «&#xa0;retirer &amp; enregistrer&#xa0;» nettoierait chacun d&apos;eux qui porte des marqueurs de stems.

Aperçu de toutes les playlists, ou choisir d&apos;abord une playlist&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; of the collection itself: the preview takes every track of every playlist of the collection, and &quot;remove &amp; save&quot; would clean each of them that carries stem markers.

Preview every playlist, or choose one playlist first?</source>
        <translation>«&#xa0;%1&#xa0;» de la collection elle-même&#xa0;: l&apos;aperçu prend chaque morceau de chaque playlist de la collection, et «&#xa0;retirer &amp; enregistrer&#xa0;» nettoierait chacun d&apos;eux qui porte des marqueurs de stems.

Aperçu de toutes les playlists, ou choisir d&apos;abord une playlist&#xa0;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The playlist &quot;%1&quot; is not in %2 any more (renamed or removed in Traktor?), so the preview shows no track.

Press &quot;%3&quot; to list the playlists the file has now.</source>
        <translation>La playlist «&#xa0;%1&#xa0;» n&apos;est plus dans %2 (renommée ou supprimée dans Traktor&#xa0;?), l&apos;aperçu ne montre donc aucun morceau.

Cliquez sur «&#xa0;%3&#xa0;» pour lister les playlists que le fichier contient maintenant.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No track of the previewed playlist, every playlist of %1, carries stem markers; the fields now name another. Press &quot;preview&quot; to see what they name.</source>
        <translation>Aucun morceau de la playlist de l&apos;aperçu (toutes les playlists de %1) ne porte de marqueurs de stems&#xa0;; les champs en indiquent maintenant une autre. Cliquez sur «&#xa0;aperçu&#xa0;» pour voir ce qu&apos;ils indiquent.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No track of the previewed playlist, &quot;%1&quot;, carries stem markers; the fields now name another. Press &quot;preview&quot; to see what they name.</source>
        <translation>Aucun morceau de la playlist de l&apos;aperçu, «&#xa0;%1&#xa0;», ne porte de marqueurs de stems&#xa0;; les champs en indiquent maintenant une autre. Cliquez sur «&#xa0;aperçu&#xa0;» pour voir ce qu&apos;ils indiquent.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  collection: %1
  playlist file: %2
  playlist: %3</source>
        <translation>  collection&#xa0;: %1
  fichier de playlist&#xa0;: %2
  playlist&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The tables show the preview of
%1

but the fields now say
%2

Preview again to see what the fields name, or save the tracks of the earlier preview.</source>
        <translation>Les tableaux montrent l&apos;aperçu de
%1

mais les champs indiquent maintenant
%2

Refaites l&apos;aperçu pour voir ce qu&apos;indiquent les champs, ou enregistrez les morceaux de l&apos;aperçu précédent.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>collection</source>
        <translation>collection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlist file</source>
        <translation>fichier de playlist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlist</source>
        <translation>playlist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1  — the tables show the preview of %2 with %3; changed since: %4</source>
        <translation>%1  — les tableaux montrent l&apos;aperçu de %2 avec %3&#xa0;; changements depuis&#xa0;: %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>swapped in: %1 no longer carries the stem markers of the tracks on the right</source>
        <translation>échange fait&#xa0;: %1 ne porte plus les marqueurs de stems des morceaux de droite</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>swapped in: %1 no longer carries the stem markers of the tracks ticked on the right; %Ln tracks keep their markers by choice</source>
        <translation>
            <numerusform>échange fait&#xa0;: %1 ne porte plus les marqueurs de stems des morceaux cochés à droite&#xa0;; %Ln morceau garde ses marqueurs par choix</numerusform>
            <numerusform>échange fait&#xa0;: %1 ne porte plus les marqueurs de stems des morceaux cochés à droite&#xa0;; %Ln morceaux gardent leurs marqueurs par choix</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%Ln tracks cleaned</source>
        <translation>
            <numerusform>%Ln morceau nettoyé</numerusform>
            <numerusform>%Ln morceaux nettoyés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln kept their stem markers by choice</source>
        <translation>
            <numerusform>%Ln a gardé ses marqueurs de stems par choix</numerusform>
            <numerusform>%Ln ont gardé leurs marqueurs de stems par choix</numerusform>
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
        <translation>La collection corrigée est maintenant votre collection&#xa0;:
  %1
%2.

La collection telle qu&apos;elle était est sauvegardée dans&#xa0;:
  %3

«&#xa0;annuler l&apos;échange&#xa0;» la remet en place.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The collection is back as it was before the swap:
  %1
put back from:
  %2</source>
        <translation>La collection est revenue à son état d&apos;avant l&apos;échange&#xa0;:
  %1
remise en place depuis&#xa0;:
  %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup is back in the place of your collection:
  %1
put back from:
  %2</source>
        <translation>La sauvegarde a repris la place de votre collection&#xa0;:
  %1
remise en place depuis&#xa0;:
  %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1

The collection it replaced is backed up in:
  %2</source>
        <translation>%1

La collection remplacée est sauvegardée dans&#xa0;:
  %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>press &quot;undo swap&quot;, or run %1 restore &quot;%2&quot; &quot;%3&quot;</source>
        <translation>cliquez sur «&#xa0;annuler l&apos;échange&#xa0;», ou lancez %1 restore &quot;%2&quot; &quot;%3&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>another quarnelle command (in another window or the companion) is swapping or restoring the collection %1 right now, so the swap changed nothing: let that one finish, then try again</source>
        <translation>une autre commande quarnelle (dans une autre fenêtre ou le programme compagnon) échange ou restaure la collection %1 en ce moment, l&apos;échange n&apos;a donc rien changé&#xa0;: laissez-la finir, puis réessayez</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>another quarnelle command (in another window or the companion) is swapping or restoring the collection %1 right now, so the restore changed nothing: let that one finish, then try again</source>
        <translation>une autre commande quarnelle (dans une autre fenêtre ou le programme compagnon) échange ou restaure la collection %1 en ce moment, la restauration n&apos;a donc rien changé&#xa0;: laissez-la finir, puis réessayez</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The last swap was of %1, not of the collection in the field (%2): an undo puts back only the collection the field names, so nothing was changed. Put %1 in the field to undo that swap.</source>
        <translation>Le dernier échange concernait %1, pas la collection du champ (%2)&#xa0;: une annulation ne remet en place que la collection indiquée dans le champ, rien n&apos;a donc été modifié. Mettez %1 dans le champ pour annuler cet échange.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The remembered swap names the backup %1, which is not in the backup folder of %2: no swap of quarnelle&apos;s made it, so it is not used and nothing was changed. The collection&apos;s own backups are in &quot;backups…&quot;.</source>
        <translation>L&apos;échange mémorisé indique la sauvegarde %1, qui n&apos;est pas dans le dossier des sauvegardes de %2&#xa0;: aucun échange de quarnelle ne l&apos;a créée, elle n&apos;est donc pas utilisée et rien n&apos;a été modifié. Les sauvegardes de la collection sont dans «&#xa0;sauvegardes…&#xa0;».</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be written, so after a restart quarnelle cannot tell what Traktor changed since; the backups stay in &quot;backups…&quot;</source>
        <translation>%1 ne peut pas être écrit, après un redémarrage quarnelle ne pourra donc pas savoir ce que Traktor a changé depuis&#xa0;; les sauvegardes restent dans «&#xa0;sauvegardes…&#xa0;»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be written, so after a restart quarnelle cannot tell what Traktor changed since; the backups stay in &quot;backups…&quot; (%2)</source>
        <translation>%1 ne peut pas être écrit, après un redémarrage quarnelle ne pourra donc pas savoir ce que Traktor a changé depuis&#xa0;; les sauvegardes restent dans «&#xa0;sauvegardes…&#xa0;» (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Drop one NML file, or the collection and a playlist export together: %n were dropped.</source>
        <translation>
            <numerusform>Déposez un fichier NML, ou la collection et un export de playlist ensemble&#xa0;: %n a été déposé.</numerusform>
            <numerusform>Déposez un fichier NML, ou la collection et un export de playlist ensemble&#xa0;: %n ont été déposés.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is a playlist export: it went into the playlist field</source>
        <translation>%1 est un export de playlist&#xa0;: il a été placé dans le champ de playlist</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the collection changed while it was read</source>
        <translation>la collection a changé pendant sa lecture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection changed while it was read, so its fixed copy was not kept; try again with Traktor closed</source>
        <translation>la collection a changé pendant sa lecture, sa copie corrigée n&apos;a donc pas été gardée&#xa0;; réessayez avec Traktor fermé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the written file does not read back as meant: %1</source>
        <translation>le fichier écrit, relu, ne correspond pas à ce qui était voulu&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/app.cpp" line="+80"/>
        <location filename="../commands/commands.cpp" line="+249"/>
        <location line="+16"/>
        <location line="+6"/>
        <source>reading</source>
        <translation>lecture</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>writing</source>
        <translation>écriture</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../commands/commands.cpp" line="+47"/>
        <location filename="../commands/swap.cpp" line="+110"/>
        <location line="+17"/>
        <source>checking</source>
        <translation>vérification</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../commands/swap.cpp" line="+33"/>
        <source>comparing</source>
        <translation>comparaison</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../commands/swap.cpp" line="+149"/>
        <source>swapping</source>
        <translation>échange</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../commands/placing.cpp" line="+248"/>
        <location filename="../commands/swap.cpp" line="+142"/>
        <location line="+14"/>
        <source>putting back</source>
        <translation>remise en place</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>counting</source>
        <translation>comptage</translation>
    </message>
    <message>
        <location line="+761"/>
        <source>showing %1 of %2 • %3 of %4</source>
        <translation>%1 sur %2 affichés • %3 sur %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../commands/messages.cpp" line="-411"/>
        <source>kept by choice: %1</source>
        <translation>gardés par choix&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/backups_window.cpp" line="+214"/>
        <source>Delete %n backups that quarnelle made (%1)?

%2

They cannot be brought back.</source>
        <translation>
            <numerusform>Supprimer %n sauvegarde créée par quarnelle (%1)&#xa0;?

%2

Elle ne pourra pas être récupérée.</numerusform>
            <numerusform>Supprimer %n sauvegardes créées par quarnelle (%1)&#xa0;?

%2

Elles ne pourront pas être récupérées.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/workflow.cpp" line="+258"/>
        <source>its playlists</source>
        <translation>ses playlists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scan playlists</source>
        <translation>lire les playlists</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../commands/backing_up.cpp" line="+23"/>
        <source>&apos;%1&apos; changed before it was copied</source>
        <translation>&apos;%1&apos; a changé avant d&apos;être copié</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot write in the folder of &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;écrire dans le dossier de &apos;%1&apos;&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;ouvrir &apos;%1&apos;&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>cannot copy &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <translation>impossible de copier &apos;%1&apos; vers &apos;%2&apos;&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;écrire &apos;%1&apos;&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the copy of &apos;%1&apos; does not read back as the file</source>
        <translation>la copie de &apos;%1&apos;, relue, ne correspond pas au fichier</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the backup folder &apos;%1&apos; is reached through a symbolic link, which quarnelle does not follow there: make it a folder</source>
        <translation>le dossier des sauvegardes &apos;%1&apos; passe par un lien symbolique, que quarnelle ne suit pas à cet endroit&#xa0;: faites-en un vrai dossier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create the folder &apos;%1&apos;: %2</source>
        <translation>impossible de créer le dossier &apos;%1&apos;&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>backing up</source>
        <translation>sauvegarde</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the folder %1 could not be synced</source>
        <translation>le dossier %1 n&apos;a pas pu être synchronisé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot name the backup &apos;%1&apos;: %2</source>
        <translation>impossible de nommer la sauvegarde &apos;%1&apos;&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Could not back up the collection, so nothing was changed:
%1</source>
        <translation>Impossible de sauvegarder la collection, rien n&apos;a donc été modifié&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not back up the collection, so nothing was changed: %1</source>
        <translation>impossible de sauvegarder la collection, rien n&apos;a donc été modifié&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../commands/backups.cpp" line="+15"/>
        <source>Not deleted</source>
        <translation>Non supprimé</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>quarnelle, before swap</source>
        <translation>quarnelle, avant l&apos;échange</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>quarnelle, before undo</source>
        <translation>quarnelle, avant l&apos;annulation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>quarnelle, before restore</source>
        <translation>quarnelle, avant la restauration</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is not a backup quarnelle made, so it stays</source>
        <translation>%1 n&apos;est pas une sauvegarde créée par quarnelle, elle reste donc</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot delete %1</source>
        <translation>impossible de supprimer %1</translation>
    </message>
    <message>
        <location filename="../commands/commands.cpp" line="-282"/>
        <source>no file named</source>
        <translation>aucun fichier indiqué</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is a folder</source>
        <translation>est un dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not exist</source>
        <translation>n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>is no regular file</source>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is empty; %1</source>
        <translation>le fichier est vide&#xa0;; %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is not an XML file, so not a Traktor file: is it the right file? (%1)</source>
        <translation>ce n&apos;est pas un fichier XML, donc pas un fichier Traktor&#xa0;: est-ce le bon fichier&#xa0;? (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it ends early at line %1: it may be incomplete (copied or saved only in part); %2 (%3)</source>
        <translation>le fichier s&apos;arrête trop tôt à la ligne %1&#xa0;: il est peut-être incomplet (copié ou enregistré en partie seulement)&#xa0;; %2 (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it ends early at line %1: it may be incomplete (copied or saved only in part) (%2)</source>
        <translation>le fichier s&apos;arrête trop tôt à la ligne %1&#xa0;: il est peut-être incomplet (copié ou enregistré en partie seulement) (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it ends early: it may be incomplete (copied or saved only in part); %1 (%2)</source>
        <translation>le fichier s&apos;arrête trop tôt&#xa0;: il est peut-être incomplet (copié ou enregistré en partie seulement)&#xa0;; %1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it ends early: it may be incomplete (copied or saved only in part) (%1)</source>
        <translation>le fichier s&apos;arrête trop tôt&#xa0;: il est peut-être incomplet (copié ou enregistré en partie seulement) (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is broken at line %1; %2 (%3)</source>
        <translation>le fichier est endommagé à la ligne %1&#xa0;; %2 (%3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is broken; %1 (%2)</source>
        <translation>le fichier est endommagé&#xa0;; %1 (%2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its folder cannot be written (%1)</source>
        <translation>son dossier n&apos;est pas accessible en écriture (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its folder does not exist</source>
        <translation>son dossier n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&apos;%1&apos; is the main collection file</source>
        <translation>&apos;%1&apos; est le fichier de la collection principale</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Traktor keeps backups of it in %1, the newest %2 (%3)</source>
        <translation>Traktor en garde des sauvegardes dans %1, la plus récente est %2 (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Traktor keeps backups of it in %1</source>
        <translation>Traktor en garde des sauvegardes dans %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>file: none (the field is empty)</source>
        <translation>fichier&#xa0;: aucun (le champ est vide)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>file: %1 (%2)</source>
        <translation>fichier&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>file: %1</source>
        <translation>fichier&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>cannot take the rights of the owner of %1 (run as root, quarnelle works on another user&apos;s collection as that user), so nothing was changed</source>
        <translation>impossible de prendre les droits du propriétaire de %1 (lancé en root, quarnelle travaille sur la collection d&apos;un autre utilisateur en tant que cet utilisateur), rien n&apos;a donc été modifié</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot take the owner&apos;s rights</source>
        <translation>Droits du propriétaire impossibles à prendre</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>no entry named by the last preview carries stem markers</source>
        <translation>aucune entrée citée par le dernier aperçu ne porte de marqueurs de stems</translation>
    </message>
    <message>
        <location filename="../commands/include/commands/messages.h" line="+16"/>
        <source>Missing file</source>
        <translation>Fichier manquant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parse error</source>
        <translation>Erreur d&apos;analyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write error</source>
        <translation>Erreur d&apos;écriture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a valid MAIN collection.nml</source>
        <translation>Veuillez choisir un fichier collection.nml PRINCIPAL valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a valid PLAYLIST NML</source>
        <translation>Veuillez choisir un fichier NML de PLAYLIST valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please choose a valid playlist NML first.</source>
        <translation>Veuillez d&apos;abord choisir un fichier NML de playlist valide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to collect targets from subset:
%1</source>
        <translation>Impossible de réunir les morceaux cibles du fichier de playlist&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to build preview:
%1</source>
        <translation>Impossible de construire l&apos;aperçu&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to process MAIN NML:
%1</source>
        <translation>Impossible de traiter le NML PRINCIPAL&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to write output:
%1</source>
        <translation>Impossible d&apos;écrire le fichier de sortie&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to read playlist file:
%1</source>
        <translation>Impossible de lire le fichier de playlist&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ready • choose files, preview, then remove &amp; save</source>
        <translation>prêt • choisissez les fichiers, faites l&apos;aperçu, puis retirer &amp; enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no targets — click Preview first</source>
        <translation>aucun morceau cible — cliquez d&apos;abord sur Aperçu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing to remove (need-removal list is empty)</source>
        <translation>rien à retirer (la liste des morceaux à nettoyer est vide)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No targets</source>
        <translation>Aucun morceau cible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Preview first to load the playlist and detect targets.</source>
        <translation>Cliquez d&apos;abord sur Aperçu pour charger la playlist et trouver les morceaux cibles.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to do</source>
        <translation>Rien à faire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No entries require changes based on the current playlist.</source>
        <translation>D&apos;après la playlist actuelle, aucune entrée n&apos;est à modifier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing to remove: every track with stem markers is unticked (kept)</source>
        <translation>rien à retirer&#xa0;: chaque morceau avec des marqueurs de stems est décoché (gardé)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every track that carries stem markers is unticked in the right table, so each keeps its markers. Tick the tracks to clean.</source>
        <translation>Chaque morceau qui porte des marqueurs de stems est décoché dans le tableau de droite et garde donc ses marqueurs. Cochez les morceaux à nettoyer.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no &lt;PLAYLIST&gt; names found; using all tracks in subset</source>
        <translation>aucun nom de &lt;PLAYLIST&gt; trouvé&#xa0;; tous les morceaux du fichier de playlist sont utilisés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;swap in…&quot; is not offered: the collection&apos;s folder cannot be written, so nothing can take its place there</source>
        <translation>«&#xa0;échanger…&#xa0;» n&apos;est pas proposé&#xa0;: le dossier de la collection n&apos;est pas accessible en écriture, rien ne peut donc y prendre sa place</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection&apos;s own playlists: choose one; preview and save use the collection as the playlist file, no export needed</source>
        <translation>les playlists de la collection elle-même&#xa0;: choisissez-en une&#xa0;; l&apos;aperçu et l&apos;enregistrement utilisent la collection comme fichier de playlist, sans export</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing removed</source>
        <translation>Rien retiré</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Traktor is running</source>
        <translation>Traktor est ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collection changed</source>
        <translation>Collection modifiée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection changed since the fixed file was made (Traktor ran?): preview and save again</source>
        <translation>la collection a changé depuis la création du fichier corrigé (Traktor a tourné&#xa0;?)&#xa0;: refaites l&apos;aperçu et l&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the fixed file is gone or changed since it was saved: save again</source>
        <translation>le fichier corrigé a disparu ou changé depuis son enregistrement&#xa0;: enregistrez à nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup failed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap failed</source>
        <translation>Échec de l&apos;échange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo failed</source>
        <translation>Échec de l&apos;annulation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot restore</source>
        <translation>Restauration impossible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Far fewer tracks</source>
        <translation>Beaucoup moins de morceaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot check for Traktor</source>
        <translation>Impossible de vérifier Traktor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection changed since the swap (Traktor saved it?), so undoing the swap would lose what changed: nothing was changed. To go back to the collection as it was before the swap, put its backup back with &quot;backups…&quot;.</source>
        <translation>la collection a changé depuis l&apos;échange (enregistrée par Traktor&#xa0;?), annuler l&apos;échange ferait perdre ces changements&#xa0;: rien n&apos;a été modifié. Pour revenir à la collection d&apos;avant l&apos;échange, remettez sa sauvegarde en place avec «&#xa0;sauvegardes…&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the collection changed while swapping (Traktor or a sync client wrote it): it holds what that program wrote, and nothing was replaced. Quit Traktor and any sync client, then preview, save and swap again.</source>
        <translation>la collection a changé pendant l&apos;échange (écrite par Traktor ou un client de synchronisation)&#xa0;: elle contient ce que ce programme a écrit, et rien n&apos;a été remplacé. Quittez Traktor et tout client de synchronisation, puis refaites l&apos;aperçu, l&apos;enregistrement et l&apos;échange.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Changed since</source>
        <translation>Modifiée depuis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No collection there</source>
        <translation>Pas de collection à cet endroit</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>stem files (.stem.mp4) stay on disk as they are: Traktor may read stem data back from a stem file when it analyses or imports that file again</source>
        <translation>les fichiers stem (.stem.mp4) restent tels quels sur le disque&#xa0;: Traktor peut relire les données stem d&apos;un fichier stem quand il l&apos;analyse ou l&apos;importe à nouveau</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>all playlists of the file</source>
        <translation>toutes les playlists du fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>every playlist</source>
        <translation>toutes les playlists</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No playlist file is named: press &quot;its playlists&quot; to choose one of the collection&apos;s own playlists (no export needed), or &quot;select…&quot; for a playlist export.</source>
        <translation>Aucun fichier de playlist indiqué&#xa0;: cliquez sur «&#xa0;ses playlists&#xa0;» pour choisir une des playlists de la collection (sans export), ou sur «&#xa0;choisir…&#xa0;» pour un export de playlist.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>or press &quot;swap in…&quot;: it checks that Traktor is closed, backs the collection up and puts the fixed file in its place</source>
        <translation>ou cliquez sur «&#xa0;échanger…&#xa0;»&#xa0;: il vérifie que Traktor est fermé, sauvegarde la collection et met le fichier corrigé à sa place</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Every playlist of the collection</source>
        <translation>Toutes les playlists de la collection</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Playlist not found</source>
        <translation>Playlist introuvable</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The fields changed since the preview</source>
        <translation>Les champs ont changé depuis l&apos;aperçu</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Swapped in</source>
        <translation>Échange fait</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap undone</source>
        <translation>Échange annulé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup put back</source>
        <translation>Sauvegarde remise en place</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the backup folder</source>
        <translation>Voir le dossier des sauvegardes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another quarnelle command at work</source>
        <translation>Une autre commande quarnelle est en cours</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot undo the swap</source>
        <translation>Impossible d&apos;annuler l&apos;échange</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Drop one file</source>
        <translation>Déposez un seul fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Both dropped files are playlist exports: drop the collection and one export.</source>
        <translation>Les deux fichiers déposés sont des exports de playlist&#xa0;: déposez la collection et un export.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neither dropped file is a playlist export: drop the collection and one export.</source>
        <translation>Aucun des fichiers déposés n&apos;est un export de playlist&#xa0;: déposez la collection et un export.</translation>
    </message>
    <message>
        <location filename="../commands/placing.cpp" line="-170"/>
        <source>the system moved the collection aside to %1 and could not give it its name back</source>
        <translation>le système a mis la collection de côté dans %1 et n&apos;a pas pu lui rendre son nom</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With Traktor closed, rename %1 to %2.</source>
        <translation>Traktor fermé, renommez %1 en %2.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>a write to the collection came in while swapping</source>
        <translation>une écriture dans la collection est arrivée pendant l&apos;échange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot exchange the files back: %1</source>
        <translation>impossible de rééchanger les fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What that program wrote is kept in %1: with Traktor closed, put it in the place of %2 if it is the newer collection.</source>
        <translation>Ce que ce programme a écrit est gardé dans %1&#xa0;: Traktor fermé, mettez-le à la place de %2 si c&apos;est la collection la plus récente.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&apos;%1&apos; does not read back as the file put in its place</source>
        <translation>&apos;%1&apos;, relu, ne correspond pas au fichier mis à sa place</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>cannot replace &apos;%1&apos;: %2</source>
        <translation>impossible de remplacer &apos;%1&apos;&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>another program wrote the collection or put a file in its place meanwhile; what it holds now was left as it is</source>
        <translation>un autre programme a écrit la collection ou mis un fichier à sa place entre-temps&#xa0;; ce qu&apos;elle contient maintenant a été laissé tel quel</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>there is no backup of it</source>
        <translation>il n&apos;en existe aucune sauvegarde</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&apos;%1&apos; does not read back as the backup</source>
        <translation>&apos;%1&apos;, relu, ne correspond pas à la sauvegarde</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The swap failed, and the collection is as it was:
%1</source>
        <translation>L&apos;échange a échoué, et la collection est telle qu&apos;elle était&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The restore failed, and the collection is as it was:
%1</source>
        <translation>La restauration a échoué, et la collection est telle qu&apos;elle était&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the swap failed, and the collection is as it was: %1</source>
        <translation>l&apos;échange a échoué, et la collection est telle qu&apos;elle était&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the restore failed, and the collection is as it was: %1</source>
        <translation>la restauration a échoué, et la collection est telle qu&apos;elle était&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The swap failed, and the collection is back as it was:
%1</source>
        <translation>L&apos;échange a échoué, et la collection est revenue à son état d&apos;avant&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The restore failed, and the collection is back as it was:
%1</source>
        <translation>La restauration a échoué, et la collection est revenue à son état d&apos;avant&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the swap failed, and the collection is back as it was: %1</source>
        <translation>l&apos;échange a échoué, et la collection est revenue à son état d&apos;avant&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the restore failed, and the collection is back as it was: %1</source>
        <translation>la restauration a échoué, et la collection est revenue à son état d&apos;avant&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The swap failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place:
%1</source>
        <translation>L&apos;échange a échoué, et la collection a disparu&#xa0;: un autre programme l&apos;a supprimée entre-temps, et rien n&apos;a été mis à sa place&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The restore failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place:
%1</source>
        <translation>La restauration a échoué, et la collection a disparu&#xa0;: un autre programme l&apos;a supprimée entre-temps, et rien n&apos;a été mis à sa place&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the swap failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place: %1</source>
        <translation>l&apos;échange a échoué, et la collection a disparu&#xa0;: un autre programme l&apos;a supprimée entre-temps, et rien n&apos;a été mis à sa place&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the restore failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place: %1</source>
        <translation>la restauration a échoué, et la collection a disparu&#xa0;: un autre programme l&apos;a supprimée entre-temps, et rien n&apos;a été mis à sa place&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1
The backup stays: %2</source>
        <translation>%1
La sauvegarde reste&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; the backup stays: %2</source>
        <translation>%1&#xa0;; la sauvegarde reste&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With Traktor closed, copy the backup %1 over %2.</source>
        <translation>Traktor fermé, copiez la sauvegarde %1 par-dessus %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The swap failed, and the collection could not be put back as it was:
%1
%2</source>
        <translation>L&apos;échange a échoué, et la collection n&apos;a pas pu être remise dans son état d&apos;avant&#xa0;:
%1
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The restore failed, and the collection could not be put back as it was:
%1
%2</source>
        <translation>La restauration a échoué, et la collection n&apos;a pas pu être remise dans son état d&apos;avant&#xa0;:
%1
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The swap failed, and the collection could not be put back as it was:
%1
%2
%3</source>
        <translation>L&apos;échange a échoué, et la collection n&apos;a pas pu être remise dans son état d&apos;avant&#xa0;:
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
        <translation>La restauration a échoué, et la collection n&apos;a pas pu être remise dans son état d&apos;avant&#xa0;:
%1
%2
%3</translation>
    </message>
    <message>
        <location filename="../commands/swap.cpp" line="-414"/>
        <source>the collection %1 is a folder, not a collection file, so the swap changed nothing: name the collection.nml file itself</source>
        <translation>la collection %1 est un dossier, pas un fichier de collection, l&apos;échange n&apos;a donc rien changé&#xa0;: indiquez le fichier collection.nml lui-même</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is a folder, not a collection file, so the restore changed nothing: name the collection.nml file itself</source>
        <translation>la collection %1 est un dossier, pas un fichier de collection, la restauration n&apos;a donc rien changé&#xa0;: indiquez le fichier collection.nml lui-même</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the collection %1 is a symbolic link that leads to no file, so the swap changed nothing: name the collection.nml file itself</source>
        <translation>la collection %1 est un lien symbolique qui ne mène à aucun fichier, l&apos;échange n&apos;a donc rien changé&#xa0;: indiquez le fichier collection.nml lui-même</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is a symbolic link that leads to no file, so the restore changed nothing: name the collection.nml file itself</source>
        <translation>la collection %1 est un lien symbolique qui ne mène à aucun fichier, la restauration n&apos;a donc rien changé&#xa0;: indiquez le fichier collection.nml lui-même</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is not a regular file (a device or a pipe?), so the swap changed nothing: name the collection.nml file itself</source>
        <translation>la collection %1 n&apos;est pas un fichier ordinaire (un périphérique ou un tube&#xa0;?), l&apos;échange n&apos;a donc rien changé&#xa0;: indiquez le fichier collection.nml lui-même</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is not a regular file (a device or a pipe?), so the restore changed nothing: name the collection.nml file itself</source>
        <translation>la collection %1 n&apos;est pas un fichier ordinaire (un périphérique ou un tube&#xa0;?), la restauration n&apos;a donc rien changé&#xa0;: indiquez le fichier collection.nml lui-même</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>cannot move &apos;%1&apos;: %2</source>
        <translation>impossible de déplacer &apos;%1&apos;&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>copying</source>
        <translation>copie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot ready the fixed file, so nothing was changed: %1</source>
        <translation>impossible de préparer le fichier corrigé, rien n&apos;a donc été modifié&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>no backup file %1</source>
        <translation>pas de fichier de sauvegarde %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is the collection itself</source>
        <translation>%1 est la collection elle-même</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is a backup itself, not a collection to put a backup back into (the backup comes first, then the collection)</source>
        <translation>%1 est lui-même une sauvegarde, pas une collection où remettre une sauvegarde (d&apos;abord la sauvegarde, puis la collection)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>cannot read the collection %1, so nothing was changed</source>
        <translation>impossible de lire la collection %1, rien n&apos;a donc été modifié</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>cannot copy the backup, so nothing was changed: %1</source>
        <translation>impossible de copier la sauvegarde, rien n&apos;a donc été modifié&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>cannot put the backup in place: %1</source>
        <translation>impossible de mettre la sauvegarde en place&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; does not read back as the backup %2</source>
        <translation>&apos;%1&apos;, relu, ne correspond pas à la sauvegarde %2</translation>
    </message>
</context>
<context>
    <name>quarnelle::App</name>
    <message>
        <location filename="../app/app.cpp" line="-772"/>
        <source>NML files (*.nml);;All files (*.*)</source>
        <translation>Fichiers NML (*.nml);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+925"/>
        <location line="+72"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-973"/>
        <source>quarnelle (v%1)</source>
        <translation>quarnelle (v%1)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Open collection…</source>
        <translation>Ouvrir la collection…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>choose the main collection file</source>
        <translation>choisir le fichier de la collection principale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open playlist file…</source>
        <translation>Ouvrir le fichier de playlist…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>choose the playlist file and scan it</source>
        <translation>choisir le fichier de playlist et le lire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its playlists</source>
        <translation>ses playlists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>offer the collection&apos;s own playlists: no export needed, the collection is the playlist file</source>
        <translation>proposer les playlists de la collection elle-même&#xa0;: sans export, la collection sert de fichier de playlist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>scan playlists</source>
        <translation>lire les playlists</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scan the playlist file for its playlists</source>
        <translation>lire les playlists du fichier de playlist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>preview</source>
        <translation>aperçu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>preview the playlist&apos;s tracks</source>
        <translation>aperçu des morceaux de la playlist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>remove &amp; save</source>
        <translation>retirer &amp; enregistrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>remove the stem markers and save the fixed collection</source>
        <translation>retirer les marqueurs de stems et enregistrer la collection corrigée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>swap in…</source>
        <translation>échanger…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>put the fixed file in the place of the collection, with Traktor closed and a backup first</source>
        <translation>mettre le fichier corrigé à la place de la collection, Traktor fermé et après une sauvegarde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>undo swap</source>
        <translation>annuler l&apos;échange</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>put the collection back as it was before the swap</source>
        <translation>remettre la collection telle qu&apos;elle était avant l&apos;échange</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backups…</source>
        <translation>sauvegardes…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the collection&apos;s backups: put one back, or delete quarnelle&apos;s</source>
        <translation>les sauvegardes de la collection&#xa0;: en remettre une en place, ou supprimer celles de quarnelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cancel</source>
        <translation>annuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>stop the reading or writing before anything is replaced</source>
        <translation>arrêter la lecture ou l&apos;écriture avant que rien ne soit remplacé</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Save the log</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The log could not be saved:
%1
file: %2</source>
        <translation>Le journal n&apos;a pas pu être enregistré&#xa0;:
%1
fichier&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>log saved: %1</source>
        <translation>journal enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>%1 …</source>
        <translation>%1 …</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2 % of %3</source>
        <translation>%1 %2 % sur %3</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Select collection.nml</source>
        <translation>Choisir collection.nml</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select playlist NML</source>
        <translation>Choisir le NML de playlist</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Drop a file of this computer; %1 is not one.</source>
        <translation>Déposez un fichier de cet ordinateur&#xa0;; %1 n&apos;en est pas un.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drop an NML file, not a folder: %1</source>
        <translation>Déposez un fichier NML, pas un dossier&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>drop cancelled</source>
        <translation>dépôt annulé</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>scan cancelled</source>
        <translation>lecture annulée</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Preview every playlist</source>
        <translation>Aperçu de toutes les playlists</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-289"/>
        <source>preview cancelled</source>
        <translation>aperçu annulé</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Preview again</source>
        <translation>Refaire l&apos;aperçu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the previewed tracks</source>
        <translation>Enregistrer les morceaux de l&apos;aperçu</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>save cancelled: nothing was written</source>
        <translation>enregistrement annulé&#xa0;: rien n&apos;a été écrit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1
%2

Save the fixed collection in another place?</source>
        <translation>%1
%2

Enregistrer la collection corrigée à un autre endroit&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save the fixed collection as</source>
        <translation>Enregistrer la collection corrigée sous</translation>
    </message>
    <message>
        <location line="+72"/>
        <location line="+12"/>
        <source>swap cancelled: the collection was not replaced</source>
        <translation>échange annulé&#xa0;: la collection n&apos;a pas été remplacée</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+2"/>
        <source>Swap in</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+2"/>
        <source>Undo swap</source>
        <translation>Annuler l&apos;échange</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>undo cancelled: the collection was not replaced</source>
        <translation>annulation interrompue&#xa0;: la collection n&apos;a pas été remplacée</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Restore a backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>restore cancelled: the collection was not replaced</source>
        <translation>restauration annulée&#xa0;: la collection n&apos;a pas été remplacée</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1

Put it back anyway?</source>
        <translation>%1

La remettre en place quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put it back</source>
        <translation>Remettre en place</translation>
    </message>
    <message>
        <location filename="../app/main_layout.cpp" line="+141"/>
        <location line="+2"/>
        <source>select…</source>
        <translation>choisir…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>main collection.nml</source>
        <translation>collection.nml principal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>playlist nml (e.g., &apos;stems to remove.nml&apos;)</source>
        <translation>NML de playlist (p. ex. &apos;stems to remove.nml&apos;)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>choose playlist (optional)</source>
        <translation>choisir la playlist (facultatif)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>keep format</source>
        <translation>garder le format</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the collection&apos;s own bytes and change only the stem markers, so that a diff shows nothing else.
Off: write the fixed collection in its one plain form.</source>
        <translation>Écrire les octets de la collection elle-même et ne changer que les marqueurs de stems, pour qu&apos;un diff ne montre rien d&apos;autre.
Désactivé&#xa0;: écrire la collection corrigée sous sa seule forme simple.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>search title, artist or path</source>
        <translation>chercher titre, artiste ou chemin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show only the tracks whose title, artist or path holds this text, in both tables (%1)</source>
        <translation>n&apos;afficher que les morceaux dont le titre, l&apos;artiste ou le chemin contient ce texte, dans les deux tableaux (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>tracks in selected playlist (input)</source>
        <translation>morceaux de la playlist choisie (entrée)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tracks that will be modified (need-removal only)</source>
        <translation>morceaux qui seront modifiés (seulement à nettoyer)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>info / log</source>
        <translation>infos / journal</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Save the log…</source>
        <translation>Enregistrer le journal…</translation>
    </message>
</context>
<context>
    <name>quarnelle::BackupsWindow</name>
    <message>
        <location filename="../app/backups_window.cpp" line="-176"/>
        <source>made</source>
        <translation>créée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>size</source>
        <translation>taille</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tracks</source>
        <translation>morceaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>made by</source>
        <translation>créée par</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Backups of %1</source>
        <translation>Sauvegardes de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>in %1</source>
        <translation>dans %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>restore…</source>
        <translation>restaurer…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show in folder</source>
        <translation>voir dans le dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>delete…</source>
        <translation>supprimer…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>put the chosen backup back in the place of the collection, after a question (%1)</source>
        <translation>remettre la sauvegarde choisie à la place de la collection, après confirmation (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open the backup folder in the file manager</source>
        <translation>ouvrir le dossier des sauvegardes dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>close</source>
        <translation>fermer</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>delete the chosen backups that quarnelle made; Traktor&apos;s own stay (%1)</source>
        <translation>supprimer les sauvegardes choisies créées par quarnelle&#xa0;; celles de Traktor restent (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot show the folder</source>
        <translation>Impossible d&apos;afficher le dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file manager answered. The backups are in
%1
(the name of the chosen one: %2)</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a répondu. Les sauvegardes sont dans
%1
(nom de celle choisie&#xa0;: %2)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Delete backups</source>
        <translation>Supprimer des sauvegardes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quarnelle::DetailsLine</name>
    <message>
        <location filename="../app/details_line.cpp" line="+25"/>
        <source>current track</source>
        <translation>morceau actuel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the whole path of the current row of a table and the stem markers its entry carries</source>
        <translation>le chemin complet de la ligne actuelle d&apos;un tableau et les marqueurs de stems de son entrée</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>stem markers: %1</source>
        <translation>marqueurs de stems&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no stem markers</source>
        <translation>aucun marqueur de stems</translation>
    </message>
</context>
<context>
    <name>quarnelle::MenuBar</name>
    <message>
        <location filename="../app/menu_bar.cpp" line="+76"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent collections</source>
        <translation>Collections récentes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the fixed file in the file manager</source>
        <translation>Afficher le fichier corrigé dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the collection in the file manager</source>
        <translation>Afficher la collection dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the log…</source>
        <translation>Enregistrer le journal…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Actions</source>
        <translation>&amp;Actions</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>About quarnelle</source>
        <translation>À propos de quarnelle</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(none yet)</source>
        <translation>(aucune pour l&apos;instant)</translation>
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

Retire les marqueurs de stems des morceaux d&apos;une playlist d&apos;une collection Traktor, dans une copie placée à côté, et met la copie à sa place après une sauvegarde.

Il est construit avec ces bibliothèques, sous leurs licences&#xa0;:
• Qt %2 — GNU LGPL 3.0 (liées comme bibliothèques partagées, qui peuvent être remplacées)
• expat — licence MIT
• ICU — licence Unicode (ICU)
• zimg — WTFPL
• xxHash — licence BSD à 2 clauses
• CLI11 — licence BSD à 3 clauses (le programme compagnon)
• nlohmann/json — licence MIT
• la police Didact Gothic — SIL Open Font License 1.1
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>• the GCC and mingw-w64 runtimes — GPL 3 with the GCC Runtime Library Exception, and mingw-w64&apos;s own licences

The licence texts are in the folder &quot;licences&quot; beside the program.</source>
        <translation>• les bibliothèques d&apos;exécution de GCC et mingw-w64 — GPL 3 avec la GCC Runtime Library Exception, et les licences propres à mingw-w64

Les textes des licences sont dans le dossier «&#xa0;licences&#xa0;» à côté du programme.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — copy the chosen rows of a table, or the log&apos;s selected text</source>
        <translation>%1 — copier les lignes choisies d&apos;un tableau, ou le texte sélectionné du journal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space — tick or untick the current row of the right table (an unticked track keeps its markers)</source>
        <translation>Espace — cocher ou décocher la ligne actuelle du tableau de droite (un morceau décoché garde ses marqueurs)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab, Shift+Tab — the next and the previous control</source>
        <translation>Tab, Maj+Tab — la commande suivante et la précédente</translation>
    </message>
</context>
<context>
    <name>quarnelle::PreviewModel</name>
    <message>
        <location filename="../app/include/app/preview_model.h" line="+111"/>
        <source>not in collection</source>
        <translation>absent de la collection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No entry of the main collection has this track&apos;s path: its title and artist come from the playlist file, and remove &amp; save changes nothing for it. Was the playlist exported from this collection?</source>
        <translation>Aucune entrée de la collection principale n&apos;a le chemin de ce morceau&#xa0;: son titre et son artiste viennent du fichier de playlist, et retirer &amp; enregistrer ne change rien pour lui. La playlist a-t-elle été exportée de cette collection&#xa0;?</translation>
    </message>
    <message>
        <location filename="../app/main_layout.cpp" line="-105"/>
        <source>title (main if found)</source>
        <translation>titre (collection principale si trouvé)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>artist (main if found)</source>
        <translation>artiste (collection principale si trouvé)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collection</source>
        <translation>collection</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>markers</source>
        <translation>marqueurs</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>path</source>
        <translation>chemin</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>clean</source>
        <translation>nettoyer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>title</source>
        <translation>titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>artist</source>
        <translation>artiste</translation>
    </message>
    <message>
        <location filename="../app/preview_model.cpp" line="+40"/>
        <source>a STEMS element</source>
        <translation>un élément STEMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the stem flag in INFO&apos;s FLAGS</source>
        <translation>le drapeau stem dans FLAGS d&apos;INFO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a STEM rating</source>
        <translation>une note STEM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the stem markers of the track&apos;s entry: S a STEMS element, F the stem flag in INFO&apos;s FLAGS, R a STEM rating</source>
        <translation>les marqueurs de stems de l&apos;entrée du morceau&#xa0;: S un élément STEMS, F le drapeau stem dans FLAGS d&apos;INFO, R une note STEM</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>kept: remove &amp; save leaves this track&apos;s stem markers as they are</source>
        <translation>gardé&#xa0;: retirer &amp; enregistrer laisse les marqueurs de stems de ce morceau tels quels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cleaned: remove &amp; save removes this track&apos;s stem markers; untick to keep them</source>
        <translation>nettoyé&#xa0;: retirer &amp; enregistrer retire les marqueurs de stems de ce morceau&#xa0;; décochez pour les garder</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>quarnelle::PreviewTable</name>
    <message>
        <location filename="../app/preview_table.cpp" line="+342"/>
        <source>columns</source>
        <translation>colonnes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show or hide the columns of this table</source>
        <translation>afficher ou masquer les colonnes de ce tableau</translation>
    </message>
</context>
<context>
    <name>quarnelle::accessible</name>
    <message>
        <location filename="../app/accessible.cpp" line="+39"/>
        <source>main collection</source>
        <translation>collection principale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the path of the Traktor collection to clean, collection.nml</source>
        <translation>le chemin de la collection Traktor à nettoyer, collection.nml</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>playlist file</source>
        <translation>fichier de playlist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the path of the playlist file exported from Traktor, or of the collection for its own playlists</source>
        <translation>le chemin du fichier de playlist exporté de Traktor, ou de la collection pour ses propres playlists</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>choose playlist</source>
        <translation>choisir la playlist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the playlist whose tracks lose their stem markers; every playlist of the file when none is chosen</source>
        <translation>la playlist dont les morceaux perdent leurs marqueurs de stems&#xa0;; toutes les playlists du fichier si aucune n&apos;est choisie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keep format</source>
        <translation>garder le format</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write the collection&apos;s own bytes and change only the stem markers, instead of the plain form</source>
        <translation>écrire les octets de la collection elle-même et ne changer que les marqueurs de stems, au lieu de la forme simple</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>progress</source>
        <translation>progression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>how far the reading or writing is</source>
        <translation>où en est la lecture ou l&apos;écriture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>search</source>
        <translation>recherche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show only the tracks whose title, artist or path holds this text, in both tables</source>
        <translation>n&apos;afficher que les morceaux dont le titre, l&apos;artiste ou le chemin contient ce texte, dans les deux tableaux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tracks in selected playlist</source>
        <translation>morceaux de la playlist choisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every track of the chosen playlist with its stem markers; the header&apos;s context menu chooses the columns</source>
        <translation>chaque morceau de la playlist choisie avec ses marqueurs de stems&#xa0;; le menu contextuel de l&apos;en-tête choisit les colonnes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>tracks that will be modified</source>
        <translation>morceaux qui seront modifiés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the tracks whose stem markers remove &amp; save removes; Space unticks a track to keep its markers</source>
        <translation>les morceaux dont retirer &amp; enregistrer retire les marqueurs de stems&#xa0;; Espace décoche un morceau pour qu&apos;il garde ses marqueurs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>info / log</source>
        <translation>infos / journal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>what quarnelle did and found, one line each; read only</source>
        <translation>ce que quarnelle a fait et trouvé, une ligne chacun&#xa0;; lecture seule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shown and kept</source>
        <translation>affichés et gardés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>how many tracks the search shows and how many are kept by choice</source>
        <translation>combien de morceaux la recherche affiche et combien sont gardés par choix</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>backups</source>
        <translation>sauvegardes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection&apos;s backups, newest first: when each was made, its size, its tracks and who made it</source>
        <translation>les sauvegardes de la collection, la plus récente d&apos;abord&#xa0;: quand chacune a été créée, sa taille, ses morceaux et qui l&apos;a créée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>close</source>
        <translation>fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>close the backups window</source>
        <translation>fermer la fenêtre des sauvegardes</translation>
    </message>
</context>
<context>
    <name>quarnelle::ui::HeaderCanvas</name>
    <message>
        <location filename="../ui/header.cpp" line="+26"/>
        <source>search &amp; preview • remove &amp; save</source>
        <translation>chercher &amp; prévisualiser • retirer &amp; enregistrer</translation>
    </message>
</context>
</TS>
