<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>prévia ✓  na playlist: %1 • a remover: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not in collection: %1 of %2 (check that the playlist was exported from this collection)</source>
        <translation>fora da coleção: %1 de %2 (verifique se a playlist foi exportada desta coleção)</translation>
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
        <translation>salvo ✓  %1
na playlist: %2
a remover: %3
total de entradas verificadas: %4
entradas alteradas: %5
nós STEMS removidos: %6
flags limpas: %7
classificações limpas: %8
verificado ✓  %9 entradas da coleção lidas de volta do arquivo salvo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>to use it: quit Traktor first, keep %1 as a backup (copy it elsewhere),
then rename %2 to %1 and start Traktor again</source>
        <translation>para usar: feche o Traktor primeiro, guarde %1 como backup (copie-o para outro lugar),
depois renomeie %2 para %1 e abra o Traktor de novo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No entry that the last preview named still carries stem markers in
%1
so no file was written.

The collection may have changed since the preview, or it is another file than the one previewed. Click Preview to look again.</source>
        <translation>Nenhuma entrada indicada pela última prévia ainda tem marcas de stem em
%1
então nenhum arquivo foi gravado.

A coleção pode ter mudado desde a prévia, ou é outro arquivo que não o da prévia. Clique em prévia para ver de novo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>nothing written: no entry named by the last preview carries stem markers in %1 — preview again</source>
        <translation>nada gravado: nenhuma entrada indicada pela última prévia tem marcas de stem em %1 — faça a prévia de novo</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>none of the %n tracks of the playlist is in the collection: probably the playlist was exported from another collection, or the collection&apos;s folder paths differ (a macOS export against a Windows collection)</source>
        <translation>
            <numerusform>a %n faixa da playlist não está na coleção: provavelmente a playlist foi exportada de outra coleção, ou os caminhos das pastas da coleção são diferentes (uma exportação do macOS com uma coleção do Windows)</numerusform>
            <numerusform>nenhuma das %n faixas da playlist está na coleção: provavelmente a playlist foi exportada de outra coleção, ou os caminhos das pastas da coleção são diferentes (uma exportação do macOS com uma coleção do Windows)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a rekordbox library</source>
        <translation>uma biblioteca do rekordbox</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an iTunes or Music library</source>
        <translation>uma biblioteca do iTunes ou do Música</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a VirtualDJ database</source>
        <translation>um banco de dados do VirtualDJ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the collection %1 is %2 (its root element is &lt;%3&gt;), not a Traktor file: choose Traktor&apos;s collection.nml instead</source>
        <translation>a coleção %1 é %2 (seu elemento raiz é &lt;%3&gt;), não um arquivo do Traktor: escolha o collection.nml do Traktor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the playlist file %1 is %2 (its root element is &lt;%3&gt;), not a Traktor file: choose Traktor&apos;s playlist export (.nml) instead</source>
        <translation>o arquivo de playlist %1 é %2 (seu elemento raiz é &lt;%3&gt;), não um arquivo do Traktor: escolha uma playlist exportada do Traktor (.nml)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the collection %1 does not look like a Traktor file: its root element is &lt;%2&gt;, not &lt;NML&gt;</source>
        <translation>a coleção %1 não parece um arquivo do Traktor: seu elemento raiz é &lt;%2&gt;, não &lt;NML&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the playlist file %1 does not look like a Traktor file: its root element is &lt;%2&gt;, not &lt;NML&gt;</source>
        <translation>o arquivo de playlist %1 não parece um arquivo do Traktor: seu elemento raiz é &lt;%2&gt;, não &lt;NML&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no playlist &quot;%1&quot; in %2; it has no playlists</source>
        <translation>não há a playlist &quot;%1&quot; em %2; ele não tem playlists</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>no playlist &quot;%1&quot; in %2; it has %3 and %n more</source>
        <translation>
            <numerusform>não há a playlist &quot;%1&quot; em %2; ele tem %3 e mais %n</numerusform>
            <numerusform>não há a playlist &quot;%1&quot; em %2; ele tem %3 e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no playlist &quot;%1&quot; in %2; it has %3</source>
        <translation>não há a playlist &quot;%1&quot; em %2; ele tem %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>note: the last preview was made for %1 with %2</source>
        <translation>nota: a última prévia foi feita para %1 com %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>note: the last preview was made for %1 with %2 (playlist &quot;%3&quot;)</source>
        <translation>nota: a última prévia foi feita para %1 com %2 (playlist &quot;%3&quot;)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Traktor is running (%1): quit Traktor first. Traktor writes its collection when it quits, which would undo the swap.</source>
        <translation>O Traktor está aberto (%1): feche o Traktor primeiro. O Traktor grava a coleção ao fechar, o que desfaria a troca.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Traktor is running (%1): quit Traktor first. Traktor writes its collection when it quits, which would undo the restore.</source>
        <translation>O Traktor está aberto (%1): feche o Traktor primeiro. O Traktor grava a coleção ao fechar, o que desfaria a restauração.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot tell whether Traktor is running: the list of running programs cannot be read. Traktor writes its collection when it quits, which would undo the swap, so nothing was changed; make sure Traktor is closed, then try again.</source>
        <translation>Não é possível saber se o Traktor está aberto: a lista de programas em execução não pode ser lida. O Traktor grava a coleção ao fechar, o que desfaria a troca, então nada foi alterado; verifique se o Traktor está fechado e tente de novo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot tell whether Traktor is running: the list of running programs cannot be read. Traktor writes its collection when it quits, which would undo the restore, so nothing was changed; make sure Traktor is closed, then try again.</source>
        <translation>Não é possível saber se o Traktor está aberto: a lista de programas em execução não pode ser lida. O Traktor grava a coleção ao fechar, o que desfaria a restauração, então nada foi alterado; verifique se o Traktor está fechado e tente de novo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is empty, so it was not put back and nothing was changed</source>
        <translation>%1 está vazio, então não foi restaurado e nada foi alterado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not an XML file, so not a Traktor collection, so it was not put back and nothing was changed</source>
        <translation>%1 não é um arquivo XML, portanto não é uma coleção do Traktor, então não foi restaurado e nada foi alterado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be read completely (%2): it may be cut short, so it was not put back and nothing was changed</source>
        <translation>%1 não pode ser lido por completo (%2): pode estar cortado, então não foi restaurado e nada foi alterado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is broken (%2), so it was not put back and nothing was changed</source>
        <translation>%1 está corrompido (%2), então não foi restaurado e nada foi alterado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a Traktor collection: its root element is &lt;%2&gt;, not &lt;NML&gt;, so it was not put back and nothing was changed</source>
        <translation>%1 não é uma coleção do Traktor: seu elemento raiz é &lt;%2&gt;, não &lt;NML&gt;, então não foi restaurado e nada foi alterado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a Traktor collection: it has no COLLECTION, so it was not put back and nothing was changed</source>
        <translation>%1 não é uma coleção do Traktor: não tem COLLECTION, então não foi restaurado e nada foi alterado</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 is a playlist export, not a collection (%Ln tracks), so it was not put back and nothing was changed</source>
        <translation>
            <numerusform>%1 é uma playlist exportada, não uma coleção (%Ln faixa), então não foi restaurado e nada foi alterado</numerusform>
            <numerusform>%1 é uma playlist exportada, não uma coleção (%Ln faixas), então não foi restaurado e nada foi alterado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%Ln tracks</source>
        <translation>
            <numerusform>%Ln faixa</numerusform>
            <numerusform>%Ln faixas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds %2, less than half of the %3 in %4: tracks imported since would be gone</source>
        <translation>%1 tem %2, menos da metade das %3 em %4: as faixas importadas desde então sumiriam</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put the fixed collection in the place of your collection?

  collection: %1
  fixed file: %2
  backup of the collection goes to: %3

Traktor must be closed. &quot;undo swap&quot; puts the backup back.</source>
        <translation>Colocar a coleção corrigida no lugar da sua coleção?

  coleção: %1
  arquivo corrigido: %2
  o backup da coleção vai para: %3

O Traktor precisa estar fechado. &quot;desfazer troca&quot; restaura o backup.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Put the collection back as it was before the swap?

  backup: %1
  collection: %2

The collection as it is now is backed up first, to %3. Traktor must be closed.</source>
        <translation>Devolver a coleção ao estado de antes da troca?

  backup: %1
  coleção: %2

A coleção como está agora recebe antes um backup em %3. O Traktor precisa estar fechado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Put this backup back in the place of your collection?

  backup: %1
  collection: %2

The collection as it is now is backed up first, to %3. Traktor must be closed.</source>
        <translation>Colocar este backup de volta no lugar da sua coleção?

  backup: %1
  coleção: %2

A coleção como está agora recebe antes um backup em %3. O Traktor precisa estar fechado.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the files of the last preview: %1</source>
        <translation>os arquivos da última prévia: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the files of the last preview: %1 with %2</source>
        <translation>os arquivos da última prévia: %1 com %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>found the newest Traktor&apos;s collection: %1 (choose another with &quot;select…&quot;)</source>
        <translation>a coleção mais recente do Traktor foi encontrada: %1 (escolha outra com &quot;selecionar…&quot;)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the last swap, into %1, can still be undone: &quot;undo swap&quot; puts back %2</source>
        <translation>a última troca, em %1, ainda pode ser desfeita: &quot;desfazer troca&quot; restaura %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>swapped in: %1 now holds the fixed collection</source>
        <translation>troca feita: %1 agora contém a coleção corrigida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>note: this volume cannot exchange two files in one step (FAT, exFAT or a network share?), so the collection was replaced right after a last look at it; keep Traktor and sync clients closed while swapping</source>
        <translation>nota: este volume não troca dois arquivos em um só passo (FAT, exFAT ou um compartilhamento de rede?), então a coleção foi substituída logo após uma última verificação; mantenha o Traktor e os clientes de sincronização fechados durante a troca</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backup of the collection as it was: %1</source>
        <translation>backup da coleção como era: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to undo: %1 (once Traktor has saved the collection, this asks first: it would roll back what Traktor changed since)</source>
        <translation>para desfazer: %1 (depois que o Traktor salvar a coleção, isto pergunta antes: desfaria o que o Traktor mudou desde então)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the collection changed while putting the backup back (Traktor or a sync client wrote it): it holds what that program wrote, and nothing was replaced. Quit Traktor and any sync client, then restore again.</source>
        <translation>a coleção mudou enquanto o backup era restaurado (o Traktor ou um cliente de sincronização a gravou): ela contém o que esse programa gravou, e nada foi substituído. Feche o Traktor e qualquer cliente de sincronização e depois restaure de novo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the swap is done, but the folder %1 could not be synced: a power cut in the next moments could still undo it. The backup stays.</source>
        <translation>a troca foi feita, mas a pasta %1 não pôde ser sincronizada: uma queda de energia nos próximos instantes ainda poderia desfazê-la. O backup é mantido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the restore is done, but the folder %1 could not be synced: a power cut in the next moments could still undo it. The backup stays.</source>
        <translation>a restauração foi feita, mas a pasta %1 não pôde ser sincronizada: uma queda de energia nos próximos instantes ainda poderia desfazê-la. O backup é mantido.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is written, but the folder %2 could not be synced: a power cut in the next moments could still undo it.</source>
        <translation>%1 foi gravado, mas a pasta %2 não pôde ser sincronizada: uma queda de energia nos próximos instantes ainda poderia desfazer isso.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%Ln tracks added</source>
        <translation>
            <numerusform>%Ln faixa adicionada</numerusform>
            <numerusform>%Ln faixas adicionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln tracks changed</source>
        <translation>
            <numerusform>%Ln faixa alterada</numerusform>
            <numerusform>%Ln faixas alteradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln tracks removed</source>
        <translation>
            <numerusform>%Ln faixa removida</numerusform>
            <numerusform>%Ln faixas removidas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlists or settings changed</source>
        <translation>playlists ou configurações alteradas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing but stem markers</source>
        <translation>apenas marcas de stem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the collection %1 changed since quarnelle swapped the fixed collection in (Traktor saved it?): putting %2 back would roll back %3 since that backup. Nothing was changed.</source>
        <translation>a coleção %1 mudou desde que o quarnelle colocou a coleção corrigida no lugar (o Traktor a salvou?): restaurar %2 reverteria %3 desde aquele backup. Nada foi alterado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the collection %1 changed since quarnelle last put a file in its place (Traktor saved it?): putting %2 back would roll back %3 since that backup. Nothing was changed.</source>
        <translation>a coleção %1 mudou desde a última vez que o quarnelle colocou um arquivo no lugar dela (o Traktor a salvou?): restaurar %2 reverteria %3 desde aquele backup. Nada foi alterado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>there is no collection %1 (a typo, or a drive not connected?), so nothing was put back</source>
        <translation>não existe a coleção %1 (erro de digitação ou unidade desconectada?), então nada foi restaurado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>put back: %1 holds the backup %2</source>
        <translation>restaurado: %1 contém o backup %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backup of the collection it replaced: %1</source>
        <translation>backup da coleção substituída: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 — %2 playlists, both are used</source>
        <translation>%1 — %2 playlists, as duas são usadas</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 — %n playlists, all are used</source>
        <translation>
            <numerusform>%1 — %n playlist, todas são usadas</numerusform>
            <numerusform>%1 — %n playlists, todas são usadas</numerusform>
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
            <numerusform>&quot;%1&quot; da própria coleção: a prévia pega todas as faixas de todas as playlists da coleção (%Ln faixa nas playlists dela), e &quot;remover &amp; salvar&quot; limparia cada uma que tiver marcas de stem.

Ver a prévia de todas as playlists ou escolher uma playlist antes?</numerusform>
            <numerusform>&quot;%1&quot; da própria coleção: a prévia pega todas as faixas de todas as playlists da coleção (%Ln faixas nas playlists dela), e &quot;remover &amp; salvar&quot; limparia cada uma que tiver marcas de stem.

Ver a prévia de todas as playlists ou escolher uma playlist antes?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; of the collection itself: the preview takes every track of every playlist of the collection, and &quot;remove &amp; save&quot; would clean each of them that carries stem markers.

Preview every playlist, or choose one playlist first?</source>
        <translation>&quot;%1&quot; da própria coleção: a prévia pega todas as faixas de todas as playlists da coleção, e &quot;remover &amp; salvar&quot; limparia cada uma que tiver marcas de stem.

Ver a prévia de todas as playlists ou escolher uma playlist antes?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The playlist &quot;%1&quot; is not in %2 any more (renamed or removed in Traktor?), so the preview shows no track.

Press &quot;%3&quot; to list the playlists the file has now.</source>
        <translation>A playlist &quot;%1&quot; não está mais em %2 (renomeada ou removida no Traktor?), então a prévia não mostra nenhuma faixa.

Clique em &quot;%3&quot; para listar as playlists que o arquivo tem agora.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No track of the previewed playlist, every playlist of %1, carries stem markers; the fields now name another. Press &quot;preview&quot; to see what they name.</source>
        <translation>Nenhuma faixa da playlist da prévia, todas as playlists de %1, tem marcas de stem; os campos agora indicam outra. Clique em &quot;prévia&quot; para ver o que eles indicam.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No track of the previewed playlist, &quot;%1&quot;, carries stem markers; the fields now name another. Press &quot;preview&quot; to see what they name.</source>
        <translation>Nenhuma faixa da playlist da prévia, &quot;%1&quot;, tem marcas de stem; os campos agora indicam outra. Clique em &quot;prévia&quot; para ver o que eles indicam.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  collection: %1
  playlist file: %2
  playlist: %3</source>
        <translation>  coleção: %1
  arquivo de playlist: %2
  playlist: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The tables show the preview of
%1

but the fields now say
%2

Preview again to see what the fields name, or save the tracks of the earlier preview.</source>
        <translation>As tabelas mostram a prévia de
%1

mas os campos agora indicam
%2

Faça a prévia de novo para ver o que os campos indicam, ou salve as faixas da prévia anterior.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>collection</source>
        <translation>coleção</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlist file</source>
        <translation>arquivo de playlist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlist</source>
        <translation>playlist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1  — the tables show the preview of %2 with %3; changed since: %4</source>
        <translation>%1  — as tabelas mostram a prévia de %2 com %3; alterado desde então: %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>swapped in: %1 no longer carries the stem markers of the tracks on the right</source>
        <translation>troca feita: %1 não tem mais as marcas de stem das faixas da direita</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>swapped in: %1 no longer carries the stem markers of the tracks ticked on the right; %Ln tracks keep their markers by choice</source>
        <translation>
            <numerusform>troca feita: %1 não tem mais as marcas de stem das faixas marcadas à direita; %Ln faixa mantém suas marcas por escolha</numerusform>
            <numerusform>troca feita: %1 não tem mais as marcas de stem das faixas marcadas à direita; %Ln faixas mantêm suas marcas por escolha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%Ln tracks cleaned</source>
        <translation>
            <numerusform>%Ln faixa limpa</numerusform>
            <numerusform>%Ln faixas limpas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln kept their stem markers by choice</source>
        <translation>
            <numerusform>%Ln manteve as marcas de stem por escolha</numerusform>
            <numerusform>%Ln mantiveram as marcas de stem por escolha</numerusform>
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
        <translation>A coleção corrigida agora é a sua coleção:
  %1
%2.

O backup da coleção como era está em:
  %3

&quot;desfazer troca&quot; a restaura.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The collection is back as it was before the swap:
  %1
put back from:
  %2</source>
        <translation>A coleção voltou ao estado de antes da troca:
  %1
restaurada de:
  %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup is back in the place of your collection:
  %1
put back from:
  %2</source>
        <translation>O backup voltou ao lugar da sua coleção:
  %1
restaurado de:
  %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1

The collection it replaced is backed up in:
  %2</source>
        <translation>%1

O backup da coleção substituída está em:
  %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>press &quot;undo swap&quot;, or run %1 restore &quot;%2&quot; &quot;%3&quot;</source>
        <translation>clique em &quot;desfazer troca&quot; ou execute %1 restore &quot;%2&quot; &quot;%3&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>another quarnelle command (in another window or the companion) is swapping or restoring the collection %1 right now, so the swap changed nothing: let that one finish, then try again</source>
        <translation>outro comando do quarnelle (em outra janela ou no utilitário de linha de comando) está trocando ou restaurando a coleção %1 agora, então a troca não alterou nada: deixe esse terminar e tente de novo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>another quarnelle command (in another window or the companion) is swapping or restoring the collection %1 right now, so the restore changed nothing: let that one finish, then try again</source>
        <translation>outro comando do quarnelle (em outra janela ou no utilitário de linha de comando) está trocando ou restaurando a coleção %1 agora, então a restauração não alterou nada: deixe esse terminar e tente de novo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The last swap was of %1, not of the collection in the field (%2): an undo puts back only the collection the field names, so nothing was changed. Put %1 in the field to undo that swap.</source>
        <translation>A última troca foi de %1, não da coleção do campo (%2): desfazer restaura só a coleção indicada no campo, então nada foi alterado. Coloque %1 no campo para desfazer essa troca.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The remembered swap names the backup %1, which is not in the backup folder of %2: no swap of quarnelle&apos;s made it, so it is not used and nothing was changed. The collection&apos;s own backups are in &quot;backups…&quot;.</source>
        <translation>A troca registrada indica o backup %1, que não está na pasta de backup de %2: nenhuma troca do quarnelle o criou, então ele não é usado e nada foi alterado. Os backups da própria coleção estão em &quot;backups…&quot;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be written, so after a restart quarnelle cannot tell what Traktor changed since; the backups stay in &quot;backups…&quot;</source>
        <translation>%1 não pode ser gravado, então depois de reiniciar o quarnelle não saberá o que o Traktor mudou desde então; os backups ficam em &quot;backups…&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be written, so after a restart quarnelle cannot tell what Traktor changed since; the backups stay in &quot;backups…&quot; (%2)</source>
        <translation>%1 não pode ser gravado, então depois de reiniciar o quarnelle não saberá o que o Traktor mudou desde então; os backups ficam em &quot;backups…&quot; (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Drop one NML file, or the collection and a playlist export together: %n were dropped.</source>
        <translation>
            <numerusform>Solte um arquivo NML, ou a coleção e uma playlist exportada juntas: %n arquivo foi solto.</numerusform>
            <numerusform>Solte um arquivo NML, ou a coleção e uma playlist exportada juntas: %n arquivos foram soltos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is a playlist export: it went into the playlist field</source>
        <translation>%1 é uma playlist exportada: ela foi para o campo da playlist</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the collection changed while it was read</source>
        <translation>a coleção mudou enquanto era lida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection changed while it was read, so its fixed copy was not kept; try again with Traktor closed</source>
        <translation>a coleção mudou enquanto era lida, então a cópia corrigida não foi mantida; tente de novo com o Traktor fechado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the written file does not read back as meant: %1</source>
        <translation>o arquivo gravado não é lido de volta como deveria: %1</translation>
    </message>
    <message>
        <location filename="../app/app.cpp" line="+80"/>
        <location filename="../commands/commands.cpp" line="+249"/>
        <location line="+16"/>
        <location line="+6"/>
        <source>reading</source>
        <translation>lendo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>writing</source>
        <translation>gravando</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../commands/commands.cpp" line="+47"/>
        <location filename="../commands/swap.cpp" line="+110"/>
        <location line="+17"/>
        <source>checking</source>
        <translation>verificando</translation>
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
        <translation>trocando</translation>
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
        <translation>mostrando %1 de %2 • %3 de %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../commands/messages.cpp" line="-411"/>
        <source>kept by choice: %1</source>
        <translation>mantidas por escolha: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/backups_window.cpp" line="+214"/>
        <source>Delete %n backups that quarnelle made (%1)?

%2

They cannot be brought back.</source>
        <translation>
            <numerusform>Excluir %n backup feito pelo quarnelle (%1)?

%2

Ele não poderá ser recuperado.</numerusform>
            <numerusform>Excluir %n backups feitos pelo quarnelle (%1)?

%2

Eles não poderão ser recuperados.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/workflow.cpp" line="+258"/>
        <source>its playlists</source>
        <translation>suas playlists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scan playlists</source>
        <translation>listar playlists</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../commands/backing_up.cpp" line="+23"/>
        <source>&apos;%1&apos; changed before it was copied</source>
        <translation>&apos;%1&apos; mudou antes de ser copiado</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot write in the folder of &apos;%1&apos;: %2</source>
        <translation>não é possível gravar na pasta de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>não é possível abrir &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>cannot copy &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <translation>não é possível copiar &apos;%1&apos; para &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>não é possível gravar &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the copy of &apos;%1&apos; does not read back as the file</source>
        <translation>a cópia de &apos;%1&apos; não é lida de volta igual ao arquivo</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the backup folder &apos;%1&apos; is reached through a symbolic link, which quarnelle does not follow there: make it a folder</source>
        <translation>a pasta de backup &apos;%1&apos; é acessada por um link simbólico, que o quarnelle não segue ali: transforme-a em uma pasta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create the folder &apos;%1&apos;: %2</source>
        <translation>não é possível criar a pasta &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>backing up</source>
        <translation>fazendo backup</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the folder %1 could not be synced</source>
        <translation>a pasta %1 não pôde ser sincronizada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot name the backup &apos;%1&apos;: %2</source>
        <translation>não é possível dar o nome &apos;%1&apos; ao backup: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Could not back up the collection, so nothing was changed:
%1</source>
        <translation>Não foi possível fazer o backup da coleção, então nada foi alterado:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not back up the collection, so nothing was changed: %1</source>
        <translation>não foi possível fazer o backup da coleção, então nada foi alterado: %1</translation>
    </message>
    <message>
        <location filename="../commands/backups.cpp" line="+15"/>
        <source>Not deleted</source>
        <translation>Não excluído</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>quarnelle, before swap</source>
        <translation>quarnelle, antes da troca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>quarnelle, before undo</source>
        <translation>quarnelle, antes de desfazer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>quarnelle, before restore</source>
        <translation>quarnelle, antes da restauração</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is not a backup quarnelle made, so it stays</source>
        <translation>%1 não é um backup feito pelo quarnelle, então continua onde está</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot delete %1</source>
        <translation>não é possível excluir %1</translation>
    </message>
    <message>
        <location filename="../commands/commands.cpp" line="-282"/>
        <source>no file named</source>
        <translation>nenhum arquivo indicado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not exist</source>
        <translation>não existe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>is no regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is empty; %1</source>
        <translation>o arquivo está vazio; %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is not an XML file, so not a Traktor file: is it the right file? (%1)</source>
        <translation>não é um arquivo XML, então não é um arquivo do Traktor: é o arquivo certo? (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it ends early at line %1: it may be incomplete (copied or saved only in part); %2 (%3)</source>
        <translation>termina antes da hora na linha %1: pode estar incompleto (copiado ou salvo só em parte); %2 (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it ends early at line %1: it may be incomplete (copied or saved only in part) (%2)</source>
        <translation>termina antes da hora na linha %1: pode estar incompleto (copiado ou salvo só em parte) (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it ends early: it may be incomplete (copied or saved only in part); %1 (%2)</source>
        <translation>termina antes da hora: pode estar incompleto (copiado ou salvo só em parte); %1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it ends early: it may be incomplete (copied or saved only in part) (%1)</source>
        <translation>termina antes da hora: pode estar incompleto (copiado ou salvo só em parte) (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is broken at line %1; %2 (%3)</source>
        <translation>está corrompido na linha %1; %2 (%3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is broken; %1 (%2)</source>
        <translation>está corrompido; %1 (%2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its folder cannot be written (%1)</source>
        <translation>a pasta dele não pode ser gravada (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its folder does not exist</source>
        <translation>a pasta dele não existe</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&apos;%1&apos; is the main collection file</source>
        <translation>&apos;%1&apos; é o arquivo da coleção principal</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Traktor keeps backups of it in %1, the newest %2 (%3)</source>
        <translation>o Traktor guarda backups dele em %1, o mais recente %2 (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Traktor keeps backups of it in %1</source>
        <translation>o Traktor guarda backups dele em %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>file: none (the field is empty)</source>
        <translation>arquivo: nenhum (o campo está vazio)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>file: %1 (%2)</source>
        <translation>arquivo: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>file: %1</source>
        <translation>arquivo: %1</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>cannot take the rights of the owner of %1 (run as root, quarnelle works on another user&apos;s collection as that user), so nothing was changed</source>
        <translation>não é possível assumir os direitos do dono de %1 (executado como root, o quarnelle trabalha na coleção de outro usuário como esse usuário), então nada foi alterado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot take the owner&apos;s rights</source>
        <translation>Não é possível assumir os direitos do dono</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>no entry named by the last preview carries stem markers</source>
        <translation>nenhuma entrada indicada pela última prévia tem marcas de stem</translation>
    </message>
    <message>
        <location filename="../commands/include/commands/messages.h" line="+16"/>
        <source>Missing file</source>
        <translation>Arquivo ausente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parse error</source>
        <translation>Erro de leitura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write error</source>
        <translation>Erro de gravação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a valid MAIN collection.nml</source>
        <translation>Selecione um collection.nml PRINCIPAL válido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a valid PLAYLIST NML</source>
        <translation>Selecione um NML de PLAYLIST válido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please choose a valid playlist NML first.</source>
        <translation>Escolha primeiro um NML de playlist válido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to collect targets from subset:
%1</source>
        <translation>Não foi possível reunir as faixas-alvo da playlist:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to build preview:
%1</source>
        <translation>Não foi possível criar a prévia:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to process MAIN NML:
%1</source>
        <translation>Não foi possível processar o NML PRINCIPAL:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to write output:
%1</source>
        <translation>Não foi possível gravar a saída:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to read playlist file:
%1</source>
        <translation>Não foi possível ler o arquivo de playlist:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ready • choose files, preview, then remove &amp; save</source>
        <translation>pronto • escolha os arquivos, faça a prévia e depois remover &amp; salvar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no targets — click Preview first</source>
        <translation>nenhuma faixa-alvo — clique em prévia primeiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing to remove (need-removal list is empty)</source>
        <translation>nada a remover (a lista a remover está vazia)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No targets</source>
        <translation>Nenhuma faixa-alvo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Preview first to load the playlist and detect targets.</source>
        <translation>Clique em prévia primeiro para carregar a playlist e detectar as faixas-alvo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to do</source>
        <translation>Nada a fazer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No entries require changes based on the current playlist.</source>
        <translation>Nenhuma entrada precisa de alterações com base na playlist atual.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing to remove: every track with stem markers is unticked (kept)</source>
        <translation>nada a remover: todas as faixas com marcas de stem estão desmarcadas (mantidas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every track that carries stem markers is unticked in the right table, so each keeps its markers. Tick the tracks to clean.</source>
        <translation>Todas as faixas com marcas de stem estão desmarcadas na tabela da direita, então cada uma mantém suas marcas. Marque as faixas a limpar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no &lt;PLAYLIST&gt; names found; using all tracks in subset</source>
        <translation>nenhum nome de &lt;PLAYLIST&gt; encontrado; usando todas as faixas do arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;swap in…&quot; is not offered: the collection&apos;s folder cannot be written, so nothing can take its place there</source>
        <translation>&quot;trocar…&quot; não está disponível: a pasta da coleção não pode ser gravada, então nada pode ocupar o lugar dela ali</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection&apos;s own playlists: choose one; preview and save use the collection as the playlist file, no export needed</source>
        <translation>as playlists da própria coleção: escolha uma; a prévia e o salvamento usam a coleção como arquivo de playlist, sem precisar exportar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing removed</source>
        <translation>Nada removido</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Traktor is running</source>
        <translation>O Traktor está aberto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collection changed</source>
        <translation>Coleção alterada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection changed since the fixed file was made (Traktor ran?): preview and save again</source>
        <translation>a coleção mudou desde que o arquivo corrigido foi criado (o Traktor foi aberto?): faça a prévia e salve de novo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the fixed file is gone or changed since it was saved: save again</source>
        <translation>o arquivo corrigido sumiu ou mudou desde que foi salvo: salve de novo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup failed</source>
        <translation>Falha no backup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap failed</source>
        <translation>Falha na troca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo failed</source>
        <translation>Falha ao desfazer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot restore</source>
        <translation>Não é possível restaurar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Far fewer tracks</source>
        <translation>Muito menos faixas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot check for Traktor</source>
        <translation>Não é possível verificar o Traktor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection changed since the swap (Traktor saved it?), so undoing the swap would lose what changed: nothing was changed. To go back to the collection as it was before the swap, put its backup back with &quot;backups…&quot;.</source>
        <translation>a coleção mudou desde a troca (o Traktor a salvou?), então desfazer a troca perderia o que mudou: nada foi alterado. Para voltar à coleção como era antes da troca, restaure o backup dela em &quot;backups…&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the collection changed while swapping (Traktor or a sync client wrote it): it holds what that program wrote, and nothing was replaced. Quit Traktor and any sync client, then preview, save and swap again.</source>
        <translation>a coleção mudou durante a troca (o Traktor ou um cliente de sincronização a gravou): ela contém o que esse programa gravou, e nada foi substituído. Feche o Traktor e qualquer cliente de sincronização e depois faça a prévia, salve e troque de novo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Changed since</source>
        <translation>Alterada desde então</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No collection there</source>
        <translation>Nenhuma coleção ali</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>stem files (.stem.mp4) stay on disk as they are: Traktor may read stem data back from a stem file when it analyses or imports that file again</source>
        <translation>os arquivos stem (.stem.mp4) ficam no disco como estão: o Traktor pode ler de novo os dados de stem de um arquivo stem ao analisá-lo ou importá-lo outra vez</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>all playlists of the file</source>
        <translation>todas as playlists do arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>every playlist</source>
        <translation>todas as playlists</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No playlist file is named: press &quot;its playlists&quot; to choose one of the collection&apos;s own playlists (no export needed), or &quot;select…&quot; for a playlist export.</source>
        <translation>Nenhum arquivo de playlist foi indicado: clique em &quot;suas playlists&quot; para escolher uma das playlists da própria coleção (sem precisar exportar) ou em &quot;selecionar…&quot; para uma playlist exportada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>or press &quot;swap in…&quot;: it checks that Traktor is closed, backs the collection up and puts the fixed file in its place</source>
        <translation>ou clique em &quot;trocar…&quot;: ele verifica se o Traktor está fechado, faz o backup da coleção e coloca o arquivo corrigido no lugar dela</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Every playlist of the collection</source>
        <translation>Todas as playlists da coleção</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Playlist not found</source>
        <translation>Playlist não encontrada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The fields changed since the preview</source>
        <translation>Os campos mudaram desde a prévia</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Swapped in</source>
        <translation>Troca feita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap undone</source>
        <translation>Troca desfeita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup put back</source>
        <translation>Backup restaurado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the backup folder</source>
        <translation>Mostrar a pasta de backup</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Try again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another quarnelle command at work</source>
        <translation>Outro comando do quarnelle em execução</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot undo the swap</source>
        <translation>Não é possível desfazer a troca</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Drop one file</source>
        <translation>Solte um arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Both dropped files are playlist exports: drop the collection and one export.</source>
        <translation>Os dois arquivos soltos são playlists exportadas: solte a coleção e uma playlist exportada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neither dropped file is a playlist export: drop the collection and one export.</source>
        <translation>Nenhum dos arquivos soltos é uma playlist exportada: solte a coleção e uma playlist exportada.</translation>
    </message>
    <message>
        <location filename="../commands/placing.cpp" line="-170"/>
        <source>the system moved the collection aside to %1 and could not give it its name back</source>
        <translation>o sistema moveu a coleção para %1 e não conseguiu devolver o nome dela</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With Traktor closed, rename %1 to %2.</source>
        <translation>Com o Traktor fechado, renomeie %1 para %2.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>a write to the collection came in while swapping</source>
        <translation>houve uma gravação na coleção durante a troca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot exchange the files back: %1</source>
        <translation>não é possível trocar os arquivos de volta: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What that program wrote is kept in %1: with Traktor closed, put it in the place of %2 if it is the newer collection.</source>
        <translation>O que esse programa gravou está guardado em %1: com o Traktor fechado, coloque-o no lugar de %2 se for a coleção mais nova.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&apos;%1&apos; does not read back as the file put in its place</source>
        <translation>&apos;%1&apos; não é lido de volta igual ao arquivo colocado no lugar</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>cannot replace &apos;%1&apos;: %2</source>
        <translation>não é possível substituir &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>another program wrote the collection or put a file in its place meanwhile; what it holds now was left as it is</source>
        <translation>outro programa gravou a coleção ou colocou um arquivo no lugar dela nesse meio-tempo; o que ela contém agora ficou como está</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>there is no backup of it</source>
        <translation>não há backup dela</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&apos;%1&apos; does not read back as the backup</source>
        <translation>&apos;%1&apos; não é lido de volta igual ao backup</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The swap failed, and the collection is as it was:
%1</source>
        <translation>A troca falhou, e a coleção está como era:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The restore failed, and the collection is as it was:
%1</source>
        <translation>A restauração falhou, e a coleção está como era:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the swap failed, and the collection is as it was: %1</source>
        <translation>a troca falhou, e a coleção está como era: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the restore failed, and the collection is as it was: %1</source>
        <translation>a restauração falhou, e a coleção está como era: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The swap failed, and the collection is back as it was:
%1</source>
        <translation>A troca falhou, e a coleção voltou a ser como era:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The restore failed, and the collection is back as it was:
%1</source>
        <translation>A restauração falhou, e a coleção voltou a ser como era:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the swap failed, and the collection is back as it was: %1</source>
        <translation>a troca falhou, e a coleção voltou a ser como era: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the restore failed, and the collection is back as it was: %1</source>
        <translation>a restauração falhou, e a coleção voltou a ser como era: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The swap failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place:
%1</source>
        <translation>A troca falhou, e a coleção sumiu: outro programa a removeu nesse meio-tempo, e nada foi colocado no lugar dela:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The restore failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place:
%1</source>
        <translation>A restauração falhou, e a coleção sumiu: outro programa a removeu nesse meio-tempo, e nada foi colocado no lugar dela:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the swap failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place: %1</source>
        <translation>a troca falhou, e a coleção sumiu: outro programa a removeu nesse meio-tempo, e nada foi colocado no lugar dela: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the restore failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place: %1</source>
        <translation>a restauração falhou, e a coleção sumiu: outro programa a removeu nesse meio-tempo, e nada foi colocado no lugar dela: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1
The backup stays: %2</source>
        <translation>%1
O backup é mantido: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; the backup stays: %2</source>
        <translation>%1; o backup é mantido: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With Traktor closed, copy the backup %1 over %2.</source>
        <translation>Com o Traktor fechado, copie o backup %1 por cima de %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The swap failed, and the collection could not be put back as it was:
%1
%2</source>
        <translation>A troca falhou, e a coleção não pôde voltar a ser como era:
%1
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The restore failed, and the collection could not be put back as it was:
%1
%2</source>
        <translation>A restauração falhou, e a coleção não pôde voltar a ser como era:
%1
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The swap failed, and the collection could not be put back as it was:
%1
%2
%3</source>
        <translation>A troca falhou, e a coleção não pôde voltar a ser como era:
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
        <translation>A restauração falhou, e a coleção não pôde voltar a ser como era:
%1
%2
%3</translation>
    </message>
    <message>
        <location filename="../commands/swap.cpp" line="-414"/>
        <source>the collection %1 is a folder, not a collection file, so the swap changed nothing: name the collection.nml file itself</source>
        <translation>a coleção %1 é uma pasta, não um arquivo de coleção, então a troca não alterou nada: indique o próprio arquivo collection.nml</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is a folder, not a collection file, so the restore changed nothing: name the collection.nml file itself</source>
        <translation>a coleção %1 é uma pasta, não um arquivo de coleção, então a restauração não alterou nada: indique o próprio arquivo collection.nml</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the collection %1 is a symbolic link that leads to no file, so the swap changed nothing: name the collection.nml file itself</source>
        <translation>a coleção %1 é um link simbólico que não leva a nenhum arquivo, então a troca não alterou nada: indique o próprio arquivo collection.nml</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is a symbolic link that leads to no file, so the restore changed nothing: name the collection.nml file itself</source>
        <translation>a coleção %1 é um link simbólico que não leva a nenhum arquivo, então a restauração não alterou nada: indique o próprio arquivo collection.nml</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is not a regular file (a device or a pipe?), so the swap changed nothing: name the collection.nml file itself</source>
        <translation>a coleção %1 não é um arquivo comum (um dispositivo ou um pipe?), então a troca não alterou nada: indique o próprio arquivo collection.nml</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is not a regular file (a device or a pipe?), so the restore changed nothing: name the collection.nml file itself</source>
        <translation>a coleção %1 não é um arquivo comum (um dispositivo ou um pipe?), então a restauração não alterou nada: indique o próprio arquivo collection.nml</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>cannot move &apos;%1&apos;: %2</source>
        <translation>não é possível mover &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>copying</source>
        <translation>copiando</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot ready the fixed file, so nothing was changed: %1</source>
        <translation>não é possível preparar o arquivo corrigido, então nada foi alterado: %1</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>no backup file %1</source>
        <translation>não existe o arquivo de backup %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is the collection itself</source>
        <translation>%1 é a própria coleção</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is a backup itself, not a collection to put a backup back into (the backup comes first, then the collection)</source>
        <translation>%1 é um backup, não uma coleção onde restaurar um backup (primeiro vem o backup, depois a coleção)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>cannot read the collection %1, so nothing was changed</source>
        <translation>não é possível ler a coleção %1, então nada foi alterado</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>cannot copy the backup, so nothing was changed: %1</source>
        <translation>não é possível copiar o backup, então nada foi alterado: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>cannot put the backup in place: %1</source>
        <translation>não é possível colocar o backup no lugar: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; does not read back as the backup %2</source>
        <translation>&apos;%1&apos; não é lido de volta igual ao backup %2</translation>
    </message>
</context>
<context>
    <name>quarnelle::App</name>
    <message>
        <location filename="../app/app.cpp" line="-772"/>
        <source>NML files (*.nml);;All files (*.*)</source>
        <translation>Arquivos NML (*.nml);;Todos os arquivos (*.*)</translation>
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
        <translation>Abrir coleção…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>choose the main collection file</source>
        <translation>escolher o arquivo da coleção principal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open playlist file…</source>
        <translation>Abrir arquivo de playlist…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>choose the playlist file and scan it</source>
        <translation>escolher o arquivo de playlist e listar as playlists dele</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its playlists</source>
        <translation>suas playlists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>offer the collection&apos;s own playlists: no export needed, the collection is the playlist file</source>
        <translation>oferecer as playlists da própria coleção: sem precisar exportar, a coleção é o arquivo de playlist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>scan playlists</source>
        <translation>listar playlists</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scan the playlist file for its playlists</source>
        <translation>listar as playlists do arquivo de playlist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>preview</source>
        <translation>prévia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>preview the playlist&apos;s tracks</source>
        <translation>ver a prévia das faixas da playlist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>remove &amp; save</source>
        <translation>remover &amp; salvar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>remove the stem markers and save the fixed collection</source>
        <translation>remover as marcas de stem e salvar a coleção corrigida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>swap in…</source>
        <translation>trocar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>put the fixed file in the place of the collection, with Traktor closed and a backup first</source>
        <translation>colocar o arquivo corrigido no lugar da coleção, com o Traktor fechado e um backup antes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>undo swap</source>
        <translation>desfazer troca</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>put the collection back as it was before the swap</source>
        <translation>devolver a coleção ao estado de antes da troca</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backups…</source>
        <translation>backups…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the collection&apos;s backups: put one back, or delete quarnelle&apos;s</source>
        <translation>os backups da coleção: restaurar um ou excluir os do quarnelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cancel</source>
        <translation>cancelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>stop the reading or writing before anything is replaced</source>
        <translation>parar a leitura ou gravação antes que algo seja substituído</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Save the log</source>
        <translation>Salvar o log</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>Arquivos de texto (*.txt);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The log could not be saved:
%1
file: %2</source>
        <translation>Não foi possível salvar o log:
%1
arquivo: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>log saved: %1</source>
        <translation>log salvo: %1</translation>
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
        <translation>Selecionar collection.nml</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select playlist NML</source>
        <translation>Selecionar NML de playlist</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Drop a file of this computer; %1 is not one.</source>
        <translation>Solte um arquivo deste computador; %1 não é um.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drop an NML file, not a folder: %1</source>
        <translation>Solte um arquivo NML, não uma pasta: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>drop cancelled</source>
        <translation>arrastar e soltar cancelado</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>scan cancelled</source>
        <translation>listagem cancelada</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Preview every playlist</source>
        <translation>Prévia de todas</translation>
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
        <translation>prévia cancelada</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Preview again</source>
        <translation>Nova prévia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the previewed tracks</source>
        <translation>Salvar as faixas da prévia</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>save cancelled: nothing was written</source>
        <translation>salvamento cancelado: nada foi gravado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1
%2

Save the fixed collection in another place?</source>
        <translation>%1
%2

Salvar a coleção corrigida em outro lugar?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as…</source>
        <translation>Salvar como…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save the fixed collection as</source>
        <translation>Salvar a coleção corrigida como</translation>
    </message>
    <message>
        <location line="+72"/>
        <location line="+12"/>
        <source>swap cancelled: the collection was not replaced</source>
        <translation>troca cancelada: a coleção não foi substituída</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+2"/>
        <source>Swap in</source>
        <translation>Trocar</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+2"/>
        <source>Undo swap</source>
        <translation>Desfazer troca</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>undo cancelled: the collection was not replaced</source>
        <translation>desfazer cancelado: a coleção não foi substituída</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Restore a backup</source>
        <translation>Restaurar um backup</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>restore cancelled: the collection was not replaced</source>
        <translation>restauração cancelada: a coleção não foi substituída</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1

Put it back anyway?</source>
        <translation>%1

Restaurar mesmo assim?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put it back</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <location filename="../app/main_layout.cpp" line="+141"/>
        <location line="+2"/>
        <source>select…</source>
        <translation>selecionar…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>main collection.nml</source>
        <translation>collection.nml principal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>playlist nml (e.g., &apos;stems to remove.nml&apos;)</source>
        <translation>nml da playlist (ex.: &apos;stems to remove.nml&apos;)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>choose playlist (optional)</source>
        <translation>escolher playlist (opcional)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>keep format</source>
        <translation>manter formato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the collection&apos;s own bytes and change only the stem markers, so that a diff shows nothing else.
Off: write the fixed collection in its one plain form.</source>
        <translation>Grava os próprios bytes da coleção e altera só as marcas de stem, para que um diff não mostre mais nada.
Desligado: grava a coleção corrigida em sua forma padrão.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>search title, artist or path</source>
        <translation>buscar título, artista ou caminho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show only the tracks whose title, artist or path holds this text, in both tables (%1)</source>
        <translation>mostrar só as faixas cujo título, artista ou caminho contém este texto, nas duas tabelas (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>tracks in selected playlist (input)</source>
        <translation>faixas da playlist selecionada (entrada)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tracks that will be modified (need-removal only)</source>
        <translation>faixas que serão alteradas (só as a remover)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>info / log</source>
        <translation>informações / log</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Save the log…</source>
        <translation>Salvar o log…</translation>
    </message>
</context>
<context>
    <name>quarnelle::BackupsWindow</name>
    <message>
        <location filename="../app/backups_window.cpp" line="-176"/>
        <source>made</source>
        <translation>criado em</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>size</source>
        <translation>tamanho</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tracks</source>
        <translation>faixas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>made by</source>
        <translation>criado por</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Backups of %1</source>
        <translation>Backups de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>in %1</source>
        <translation>em %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>restore…</source>
        <translation>restaurar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show in folder</source>
        <translation>mostrar na pasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>delete…</source>
        <translation>excluir…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>put the chosen backup back in the place of the collection, after a question (%1)</source>
        <translation>colocar o backup escolhido de volta no lugar da coleção, após uma pergunta (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open the backup folder in the file manager</source>
        <translation>abrir a pasta de backup no gerenciador de arquivos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>close</source>
        <translation>fechar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>unreadable</source>
        <translation>ilegível</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>delete the chosen backups that quarnelle made; Traktor&apos;s own stay (%1)</source>
        <translation>excluir os backups escolhidos feitos pelo quarnelle; os do próprio Traktor ficam (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot show the folder</source>
        <translation>Não é possível mostrar a pasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file manager answered. The backups are in
%1
(the name of the chosen one: %2)</source>
        <translation>Nenhum gerenciador de arquivos respondeu. Os backups estão em
%1
(o nome do escolhido: %2)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Delete backups</source>
        <translation>Excluir backups</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>faixa atual</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the whole path of the current row of a table and the stem markers its entry carries</source>
        <translation>o caminho completo da linha atual de uma tabela e as marcas de stem da sua entrada</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>stem markers: %1</source>
        <translation>marcas de stem: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no stem markers</source>
        <translation>sem marcas de stem</translation>
    </message>
</context>
<context>
    <name>quarnelle::MenuBar</name>
    <message>
        <location filename="../app/menu_bar.cpp" line="+76"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent collections</source>
        <translation>Coleções recentes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the fixed file in the file manager</source>
        <translation>Mostrar o arquivo corrigido no gerenciador de arquivos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the collection in the file manager</source>
        <translation>Mostrar a coleção no gerenciador de arquivos</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Quit</source>
        <translation>Sair</translation>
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
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the log…</source>
        <translation>Salvar o log…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Actions</source>
        <translation>A&amp;ções</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>About quarnelle</source>
        <translation>Sobre o quarnelle</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(none yet)</source>
        <translation>(nenhuma ainda)</translation>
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

Remove as marcas de stem das faixas de uma playlist de uma coleção do Traktor, em uma cópia ao lado dela, e coloca a cópia no lugar com um backup antes.

Foi feito com estas bibliotecas, sob suas licenças:
• Qt %2 — GNU LGPL 3.0 (vinculado como bibliotecas compartilhadas, que podem ser substituídas)
• expat — licença MIT
• ICU — licença Unicode (ICU)
• zimg — WTFPL
• xxHash — licença BSD de 2 cláusulas
• CLI11 — licença BSD de 3 cláusulas (o utilitário de linha de comando)
• nlohmann/json — licença MIT
• a fonte Didact Gothic — SIL Open Font License 1.1
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>• the GCC and mingw-w64 runtimes — GPL 3 with the GCC Runtime Library Exception, and mingw-w64&apos;s own licences

The licence texts are in the folder &quot;licences&quot; beside the program.</source>
        <translation>• os runtimes do GCC e do mingw-w64 — GPL 3 com a GCC Runtime Library Exception, e as licenças próprias do mingw-w64

Os textos das licenças estão na pasta &quot;licences&quot; ao lado do programa.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — copy the chosen rows of a table, or the log&apos;s selected text</source>
        <translation>%1 — copiar as linhas escolhidas de uma tabela ou o texto selecionado do log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space — tick or untick the current row of the right table (an unticked track keeps its markers)</source>
        <translation>Espaço — marcar ou desmarcar a linha atual da tabela da direita (uma faixa desmarcada mantém suas marcas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab, Shift+Tab — the next and the previous control</source>
        <translation>Tab, Shift+Tab — o controle seguinte e o anterior</translation>
    </message>
</context>
<context>
    <name>quarnelle::PreviewModel</name>
    <message>
        <location filename="../app/include/app/preview_model.h" line="+111"/>
        <source>not in collection</source>
        <translation>fora da coleção</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No entry of the main collection has this track&apos;s path: its title and artist come from the playlist file, and remove &amp; save changes nothing for it. Was the playlist exported from this collection?</source>
        <translation>Nenhuma entrada da coleção principal tem o caminho desta faixa: o título e o artista vêm do arquivo de playlist, e remover &amp; salvar não altera nada nela. A playlist foi exportada desta coleção?</translation>
    </message>
    <message>
        <location filename="../app/main_layout.cpp" line="-105"/>
        <source>title (main if found)</source>
        <translation>título (da principal, se houver)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>artist (main if found)</source>
        <translation>artista (da principal, se houver)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collection</source>
        <translation>coleção</translation>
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
        <translation>caminho</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>clean</source>
        <translation>limpar</translation>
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
        <translation>um elemento STEMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the stem flag in INFO&apos;s FLAGS</source>
        <translation>a flag de stem no FLAGS do INFO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a STEM rating</source>
        <translation>uma classificação STEM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the stem markers of the track&apos;s entry: S a STEMS element, F the stem flag in INFO&apos;s FLAGS, R a STEM rating</source>
        <translation>as marcas de stem da entrada da faixa: S um elemento STEMS, F a flag de stem no FLAGS do INFO, R uma classificação STEM</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>kept: remove &amp; save leaves this track&apos;s stem markers as they are</source>
        <translation>mantida: remover &amp; salvar deixa as marcas de stem desta faixa como estão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cleaned: remove &amp; save removes this track&apos;s stem markers; untick to keep them</source>
        <translation>limpa: remover &amp; salvar remove as marcas de stem desta faixa; desmarque para mantê-las</translation>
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
        <translation>colunas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show or hide the columns of this table</source>
        <translation>mostrar ou ocultar as colunas desta tabela</translation>
    </message>
</context>
<context>
    <name>quarnelle::accessible</name>
    <message>
        <location filename="../app/accessible.cpp" line="+39"/>
        <source>main collection</source>
        <translation>coleção principal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the path of the Traktor collection to clean, collection.nml</source>
        <translation>o caminho da coleção do Traktor a limpar, collection.nml</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>playlist file</source>
        <translation>arquivo de playlist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the path of the playlist file exported from Traktor, or of the collection for its own playlists</source>
        <translation>o caminho do arquivo de playlist exportado do Traktor, ou da coleção para usar as playlists dela</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>choose playlist</source>
        <translation>escolher playlist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the playlist whose tracks lose their stem markers; every playlist of the file when none is chosen</source>
        <translation>a playlist cujas faixas perdem as marcas de stem; todas as playlists do arquivo se nenhuma for escolhida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keep format</source>
        <translation>manter formato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write the collection&apos;s own bytes and change only the stem markers, instead of the plain form</source>
        <translation>gravar os próprios bytes da coleção e alterar só as marcas de stem, em vez da forma padrão</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>progress</source>
        <translation>progresso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>how far the reading or writing is</source>
        <translation>o andamento da leitura ou gravação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>search</source>
        <translation>buscar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show only the tracks whose title, artist or path holds this text, in both tables</source>
        <translation>mostrar só as faixas cujo título, artista ou caminho contém este texto, nas duas tabelas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tracks in selected playlist</source>
        <translation>faixas da playlist selecionada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every track of the chosen playlist with its stem markers; the header&apos;s context menu chooses the columns</source>
        <translation>todas as faixas da playlist escolhida com suas marcas de stem; o menu de contexto do cabeçalho escolhe as colunas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>tracks that will be modified</source>
        <translation>faixas que serão alteradas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the tracks whose stem markers remove &amp; save removes; Space unticks a track to keep its markers</source>
        <translation>as faixas cujas marcas de stem remover &amp; salvar remove; Espaço desmarca uma faixa para manter suas marcas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>info / log</source>
        <translation>informações / log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>what quarnelle did and found, one line each; read only</source>
        <translation>o que o quarnelle fez e encontrou, uma linha cada; somente leitura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shown and kept</source>
        <translation>exibidas e mantidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>how many tracks the search shows and how many are kept by choice</source>
        <translation>quantas faixas a busca mostra e quantas são mantidas por escolha</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>backups</source>
        <translation>backups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection&apos;s backups, newest first: when each was made, its size, its tracks and who made it</source>
        <translation>os backups da coleção, do mais novo ao mais antigo: quando cada um foi feito, tamanho, faixas e quem o fez</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>close</source>
        <translation>fechar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>close the backups window</source>
        <translation>fechar a janela de backups</translation>
    </message>
</context>
<context>
    <name>quarnelle::ui::HeaderCanvas</name>
    <message>
        <location filename="../ui/header.cpp" line="+26"/>
        <source>search &amp; preview • remove &amp; save</source>
        <translation>buscar &amp; prévia • remover &amp; salvar</translation>
    </message>
</context>
</TS>
