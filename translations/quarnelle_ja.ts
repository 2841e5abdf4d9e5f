<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>%1、%2</translation>
    </message>
    <message>
        <location line="-450"/>
        <source>%1 and %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot;</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>warning: %1</source>
        <translation>警告: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>playlists found: %1</source>
        <translation>見つかったプレイリスト: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>preview ✓  in playlist: %1 • need removal: %2</source>
        <translation>プレビュー ✓  プレイリスト内: %1 • 要削除: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not in collection: %1 of %2 (check that the playlist was exported from this collection)</source>
        <translation>コレクションにないもの: %2 件中 %1 件 (プレイリストがこのコレクションから書き出されたものか確認してください)</translation>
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
        <translation>保存しました ✓  %1
プレイリスト内: %2
要削除: %3
スキャンしたエントリーの合計: %4
変更したエントリー: %5
削除した STEMS ノード: %6
クリアしたフラグ: %7
クリアしたレーティング: %8
検証済み ✓  保存したファイルから %9 件のコレクションエントリーを読み直しました</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>to use it: quit Traktor first, keep %1 as a backup (copy it elsewhere),
then rename %2 to %1 and start Traktor again</source>
        <translation>使い方: まず Traktor を終了し、%1 をバックアップとして残し (別の場所にコピー)、
%2 の名前を %1 に変更してから Traktor を再び起動してください</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No entry that the last preview named still carries stem markers in
%1
so no file was written.

The collection may have changed since the preview, or it is another file than the one previewed. Click Preview to look again.</source>
        <translation>前回のプレビューで示したエントリーのうち、次のファイルでまだステムマーカーを持つものはありません
%1
そのため、ファイルは書き込んでいません。

プレビューの後にコレクションが変更されたか、プレビューしたものとは別のファイルです。プレビューをクリックしてもう一度確認してください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>nothing written: no entry named by the last preview carries stem markers in %1 — preview again</source>
        <translation>何も書き込んでいません: 前回のプレビューで示したエントリーで、%1 にステムマーカーを持つものはありません — もう一度プレビューしてください</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>none of the %n tracks of the playlist is in the collection: probably the playlist was exported from another collection, or the collection&apos;s folder paths differ (a macOS export against a Windows collection)</source>
        <translation>
            <numerusform>プレイリストの %n 曲はどれもコレクションにありません: プレイリストが別のコレクションから書き出されたか、コレクションのフォルダーパスが異なる可能性があります (macOS で書き出したものと Windows のコレクションなど)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a rekordbox library</source>
        <translation>rekordbox のライブラリー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an iTunes or Music library</source>
        <translation>iTunes またはミュージックのライブラリー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a VirtualDJ database</source>
        <translation>VirtualDJ のデータベース</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the collection %1 is %2 (its root element is &lt;%3&gt;), not a Traktor file: choose Traktor&apos;s collection.nml instead</source>
        <translation>コレクション %1 は %2 で (ルート要素が &lt;%3&gt;)、Traktor のファイルではありません: 代わりに Traktor の collection.nml を選んでください</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the playlist file %1 is %2 (its root element is &lt;%3&gt;), not a Traktor file: choose Traktor&apos;s playlist export (.nml) instead</source>
        <translation>プレイリストファイル %1 は %2 で (ルート要素が &lt;%3&gt;)、Traktor のファイルではありません: 代わりに Traktor で書き出したプレイリスト (.nml) を選んでください</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the collection %1 does not look like a Traktor file: its root element is &lt;%2&gt;, not &lt;NML&gt;</source>
        <translation>コレクション %1 は Traktor のファイルではないようです: ルート要素が &lt;NML&gt; ではなく &lt;%2&gt; です</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the playlist file %1 does not look like a Traktor file: its root element is &lt;%2&gt;, not &lt;NML&gt;</source>
        <translation>プレイリストファイル %1 は Traktor のファイルではないようです: ルート要素が &lt;NML&gt; ではなく &lt;%2&gt; です</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no playlist &quot;%1&quot; in %2; it has no playlists</source>
        <translation>%2 にプレイリスト「%1」はありません。このファイルにはプレイリストがありません</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>no playlist &quot;%1&quot; in %2; it has %3 and %n more</source>
        <translation>
            <numerusform>%2 にプレイリスト「%1」はありません。あるのは %3 とほか %n 個です</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no playlist &quot;%1&quot; in %2; it has %3</source>
        <translation>%2 にプレイリスト「%1」はありません。あるのは %3 です</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>note: the last preview was made for %1 with %2</source>
        <translation>注意: 前回のプレビューは %1 と %2 で作成しました</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>note: the last preview was made for %1 with %2 (playlist &quot;%3&quot;)</source>
        <translation>注意: 前回のプレビューは %1 と %2 (プレイリスト「%3」) で作成しました</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Traktor is running (%1): quit Traktor first. Traktor writes its collection when it quits, which would undo the swap.</source>
        <translation>Traktor が起動中です (%1): 先に Traktor を終了してください。Traktor は終了時にコレクションを書き込むため、差し替えが元に戻ってしまいます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Traktor is running (%1): quit Traktor first. Traktor writes its collection when it quits, which would undo the restore.</source>
        <translation>Traktor が起動中です (%1): 先に Traktor を終了してください。Traktor は終了時にコレクションを書き込むため、復元が元に戻ってしまいます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot tell whether Traktor is running: the list of running programs cannot be read. Traktor writes its collection when it quits, which would undo the swap, so nothing was changed; make sure Traktor is closed, then try again.</source>
        <translation>Traktor が起動中かどうかわかりません: 実行中のプログラムの一覧を読み取れません。Traktor は終了時にコレクションを書き込み、差し替えが元に戻ってしまうため、何も変更していません。Traktor が終了していることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot tell whether Traktor is running: the list of running programs cannot be read. Traktor writes its collection when it quits, which would undo the restore, so nothing was changed; make sure Traktor is closed, then try again.</source>
        <translation>Traktor が起動中かどうかわかりません: 実行中のプログラムの一覧を読み取れません。Traktor は終了時にコレクションを書き込み、復元が元に戻ってしまうため、何も変更していません。Traktor が終了していることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is empty, so it was not put back and nothing was changed</source>
        <translation>%1 は空のため、戻しておらず、何も変更していません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not an XML file, so not a Traktor collection, so it was not put back and nothing was changed</source>
        <translation>%1 は XML ファイルではない、つまり Traktor のコレクションではないため、戻しておらず、何も変更していません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be read completely (%2): it may be cut short, so it was not put back and nothing was changed</source>
        <translation>%1 を最後まで読み込めません (%2): 途中で切れている可能性があるため、戻しておらず、何も変更していません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is broken (%2), so it was not put back and nothing was changed</source>
        <translation>%1 は壊れているため (%2)、戻しておらず、何も変更していません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a Traktor collection: its root element is &lt;%2&gt;, not &lt;NML&gt;, so it was not put back and nothing was changed</source>
        <translation>%1 は Traktor のコレクションではありません: ルート要素が &lt;NML&gt; ではなく &lt;%2&gt; のため、戻しておらず、何も変更していません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a Traktor collection: it has no COLLECTION, so it was not put back and nothing was changed</source>
        <translation>%1 は Traktor のコレクションではありません: COLLECTION がないため、戻しておらず、何も変更していません</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 is a playlist export, not a collection (%Ln tracks), so it was not put back and nothing was changed</source>
        <translation>
            <numerusform>%1 はコレクションではなく書き出したプレイリスト (%Ln 曲) のため、戻しておらず、何も変更していません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%Ln tracks</source>
        <translation>
            <numerusform>%Ln 曲</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds %2, less than half of the %3 in %4: tracks imported since would be gone</source>
        <translation>%1 には %2 しかなく、%4 にある %3 の半分未満です: その後にインポートしたトラックが失われます</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put the fixed collection in the place of your collection?

  collection: %1
  fixed file: %2
  backup of the collection goes to: %3

Traktor must be closed. &quot;undo swap&quot; puts the backup back.</source>
        <translation>修正済みコレクションを現在のコレクションと差し替えますか？

  コレクション: %1
  修正済みファイル: %2
  コレクションのバックアップ先: %3

Traktor を終了しておく必要があります。「差し替えを元に戻す」でバックアップを戻せます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Put the collection back as it was before the swap?

  backup: %1
  collection: %2

The collection as it is now is backed up first, to %3. Traktor must be closed.</source>
        <translation>コレクションを差し替え前の状態に戻しますか？

  バックアップ: %1
  コレクション: %2

現在のコレクションは先に %3 にバックアップされます。Traktor を終了しておく必要があります。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Put this backup back in the place of your collection?

  backup: %1
  collection: %2

The collection as it is now is backed up first, to %3. Traktor must be closed.</source>
        <translation>このバックアップを現在のコレクションの場所に戻しますか？

  バックアップ: %1
  コレクション: %2

現在のコレクションは先に %3 にバックアップされます。Traktor を終了しておく必要があります。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the files of the last preview: %1</source>
        <translation>前回のプレビューのファイル: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the files of the last preview: %1 with %2</source>
        <translation>前回のプレビューのファイル: %1 と %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>found the newest Traktor&apos;s collection: %1 (choose another with &quot;select…&quot;)</source>
        <translation>最新の Traktor のコレクションが見つかりました: %1 (別のものは「選択…」で選べます)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the last swap, into %1, can still be undone: &quot;undo swap&quot; puts back %2</source>
        <translation>%1 への前回の差し替えはまだ元に戻せます: 「差し替えを元に戻す」で %2 を戻します</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>swapped in: %1 now holds the fixed collection</source>
        <translation>差し替えました: %1 は修正済みコレクションになりました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>note: this volume cannot exchange two files in one step (FAT, exFAT or a network share?), so the collection was replaced right after a last look at it; keep Traktor and sync clients closed while swapping</source>
        <translation>注意: このボリュームでは 2 つのファイルを一度に入れ替えられないため (FAT、exFAT、またはネットワーク共有？)、最後に確認した直後にコレクションを置き換えました。差し替え中は Traktor と同期クライアントを終了しておいてください</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>backup of the collection as it was: %1</source>
        <translation>元のコレクションのバックアップ: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to undo: %1 (once Traktor has saved the collection, this asks first: it would roll back what Traktor changed since)</source>
        <translation>元に戻すには: %1 (Traktor がコレクションを保存した後は、先に確認します: Traktor がその後に変更した内容が巻き戻されるためです)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the collection changed while putting the backup back (Traktor or a sync client wrote it): it holds what that program wrote, and nothing was replaced. Quit Traktor and any sync client, then restore again.</source>
        <translation>バックアップを戻している間にコレクションが変更されました (Traktor または同期クライアントが書き込みました): コレクションにはそのプログラムが書き込んだ内容が残り、何も置き換えていません。Traktor と同期クライアントをすべて終了してから、もう一度復元してください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the swap is done, but the folder %1 could not be synced: a power cut in the next moments could still undo it. The backup stays.</source>
        <translation>差し替えは完了しましたが、フォルダー %1 を同期できませんでした: この直後に停電すると元に戻ってしまう可能性があります。バックアップは残ります。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the restore is done, but the folder %1 could not be synced: a power cut in the next moments could still undo it. The backup stays.</source>
        <translation>復元は完了しましたが、フォルダー %1 を同期できませんでした: この直後に停電すると元に戻ってしまう可能性があります。バックアップは残ります。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is written, but the folder %2 could not be synced: a power cut in the next moments could still undo it.</source>
        <translation>%1 は書き込みましたが、フォルダー %2 を同期できませんでした: この直後に停電すると元に戻ってしまう可能性があります。</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%Ln tracks added</source>
        <translation>
            <numerusform>%Ln 曲の追加</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln tracks changed</source>
        <translation>
            <numerusform>%Ln 曲の変更</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln tracks removed</source>
        <translation>
            <numerusform>%Ln 曲の削除</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlists or settings changed</source>
        <translation>プレイリストまたは設定の変更</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing but stem markers</source>
        <translation>ステムマーカーのみ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the collection %1 changed since quarnelle swapped the fixed collection in (Traktor saved it?): putting %2 back would roll back %3 since that backup. Nothing was changed.</source>
        <translation>quarnelle が修正済みコレクションを差し替えた後に、コレクション %1 は変更されています (Traktor が保存しましたか？): %2 を戻すと、そのバックアップ以降の %3 が巻き戻されます。何も変更していません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the collection %1 changed since quarnelle last put a file in its place (Traktor saved it?): putting %2 back would roll back %3 since that backup. Nothing was changed.</source>
        <translation>quarnelle が前回ファイルを置いた後に、コレクション %1 は変更されています (Traktor が保存しましたか？): %2 を戻すと、そのバックアップ以降の %3 が巻き戻されます。何も変更していません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>there is no collection %1 (a typo, or a drive not connected?), so nothing was put back</source>
        <translation>コレクション %1 はありません (入力ミス、またはドライブが接続されていませんか？)。そのため、何も戻していません</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>put back: %1 holds the backup %2</source>
        <translation>戻しました: %1 はバックアップ %2 になりました</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backup of the collection it replaced: %1</source>
        <translation>置き換えたコレクションのバックアップ: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 — %2 playlists, both are used</source>
        <translation>%1 — %2 個のプレイリスト、両方を使用</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 — %n playlists, all are used</source>
        <translation>
            <numerusform>%1 — %n 個のプレイリスト、すべてを使用</numerusform>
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
            <numerusform>コレクション自身の「%1」: プレビューではコレクションのすべてのプレイリストのすべてのトラック (プレイリスト内に %Ln 曲) を対象にし、「削除 &amp; 保存」ではそのうちステムマーカーを持つものをすべてクリーンにします。

すべてのプレイリストをプレビューしますか？それとも先にプレイリストを 1 つ選びますか？</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; of the collection itself: the preview takes every track of every playlist of the collection, and &quot;remove &amp; save&quot; would clean each of them that carries stem markers.

Preview every playlist, or choose one playlist first?</source>
        <translation>コレクション自身の「%1」: プレビューではコレクションのすべてのプレイリストのすべてのトラックを対象にし、「削除 &amp; 保存」ではそのうちステムマーカーを持つものをすべてクリーンにします。

すべてのプレイリストをプレビューしますか？それとも先にプレイリストを 1 つ選びますか？</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The playlist &quot;%1&quot; is not in %2 any more (renamed or removed in Traktor?), so the preview shows no track.

Press &quot;%3&quot; to list the playlists the file has now.</source>
        <translation>プレイリスト「%1」は %2 にもうありません (Traktor で名前を変更または削除しましたか？)。そのため、プレビューにはトラックが表示されません。

「%3」を押すと、このファイルにある現在のプレイリストを一覧表示します。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No track of the previewed playlist, every playlist of %1, carries stem markers; the fields now name another. Press &quot;preview&quot; to see what they name.</source>
        <translation>プレビューしたプレイリスト (%1 のすべてのプレイリスト) に、ステムマーカーを持つトラックはありません。入力欄は現在別のものを指しています。「プレビュー」を押すと、その内容を確認できます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No track of the previewed playlist, &quot;%1&quot;, carries stem markers; the fields now name another. Press &quot;preview&quot; to see what they name.</source>
        <translation>プレビューしたプレイリスト「%1」に、ステムマーカーを持つトラックはありません。入力欄は現在別のものを指しています。「プレビュー」を押すと、その内容を確認できます。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  collection: %1
  playlist file: %2
  playlist: %3</source>
        <translation>  コレクション: %1
  プレイリストファイル: %2
  プレイリスト: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The tables show the preview of
%1

but the fields now say
%2

Preview again to see what the fields name, or save the tracks of the earlier preview.</source>
        <translation>表には次のプレビューが表示されています
%1

しかし、入力欄の内容は現在こうなっています
%2

もう一度プレビューして入力欄の内容を確認するか、前のプレビューのトラックを保存してください。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>collection</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlist file</source>
        <translation>プレイリストファイル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1  — the tables show the preview of %2 with %3; changed since: %4</source>
        <translation>%1  — 表は %2 と %3 のプレビューです。その後に変更: %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>swapped in: %1 no longer carries the stem markers of the tracks on the right</source>
        <translation>差し替えました: %1 には右のトラックのステムマーカーはもうありません</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>swapped in: %1 no longer carries the stem markers of the tracks ticked on the right; %Ln tracks keep their markers by choice</source>
        <translation>
            <numerusform>差し替えました: %1 には右でチェックしたトラックのステムマーカーはもうありません。%Ln 曲は選択によりマーカーを保持しています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%Ln tracks cleaned</source>
        <translation>
            <numerusform>%Ln 曲のステムマーカーを削除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln kept their stem markers by choice</source>
        <translation>
            <numerusform>%Ln 曲は選択によりステムマーカーを保持</numerusform>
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
        <translation>修正済みコレクションが現在のコレクションになりました:
  %1
%2。

元のコレクションのバックアップ先:
  %3

「差し替えを元に戻す」で元に戻せます。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The collection is back as it was before the swap:
  %1
put back from:
  %2</source>
        <translation>コレクションを差し替え前の状態に戻しました:
  %1
戻したバックアップ:
  %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The backup is back in the place of your collection:
  %1
put back from:
  %2</source>
        <translation>バックアップを現在のコレクションの場所に戻しました:
  %1
戻したバックアップ:
  %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1

The collection it replaced is backed up in:
  %2</source>
        <translation>%1

置き換えたコレクションのバックアップ先:
  %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>press &quot;undo swap&quot;, or run %1 restore &quot;%2&quot; &quot;%3&quot;</source>
        <translation>「差し替えを元に戻す」を押すか、%1 restore &quot;%2&quot; &quot;%3&quot; を実行してください</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>another quarnelle command (in another window or the companion) is swapping or restoring the collection %1 right now, so the swap changed nothing: let that one finish, then try again</source>
        <translation>別の quarnelle コマンド (別のウィンドウまたはコンパニオン) が現在コレクション %1 を差し替えまたは復元中のため、差し替えでは何も変更していません: その処理が終わってから、もう一度お試しください</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>another quarnelle command (in another window or the companion) is swapping or restoring the collection %1 right now, so the restore changed nothing: let that one finish, then try again</source>
        <translation>別の quarnelle コマンド (別のウィンドウまたはコンパニオン) が現在コレクション %1 を差し替えまたは復元中のため、復元では何も変更していません: その処理が終わってから、もう一度お試しください</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The last swap was of %1, not of the collection in the field (%2): an undo puts back only the collection the field names, so nothing was changed. Put %1 in the field to undo that swap.</source>
        <translation>前回の差し替えは欄のコレクション (%2) ではなく %1 に対するものでした: 元に戻す操作では欄で指定したコレクションだけを戻すため、何も変更していません。その差し替えを元に戻すには、欄に %1 を入れてください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The remembered swap names the backup %1, which is not in the backup folder of %2: no swap of quarnelle&apos;s made it, so it is not used and nothing was changed. The collection&apos;s own backups are in &quot;backups…&quot;.</source>
        <translation>記録されている差し替えはバックアップ %1 を指していますが、それは %2 のバックアップフォルダーにありません: quarnelle の差し替えで作られたものではないため使わず、何も変更していません。コレクション自身のバックアップは「バックアップ…」にあります。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 cannot be written, so after a restart quarnelle cannot tell what Traktor changed since; the backups stay in &quot;backups…&quot;</source>
        <translation>%1 に書き込めないため、再起動後の quarnelle には Traktor がその後に変更した内容がわかりません。バックアップは「バックアップ…」に残ります</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be written, so after a restart quarnelle cannot tell what Traktor changed since; the backups stay in &quot;backups…&quot; (%2)</source>
        <translation>%1 に書き込めないため、再起動後の quarnelle には Traktor がその後に変更した内容がわかりません。バックアップは「バックアップ…」に残ります (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Drop one NML file, or the collection and a playlist export together: %n were dropped.</source>
        <translation>
            <numerusform>NML ファイルを 1 つ、またはコレクションと書き出したプレイリストを一緒にドロップしてください: %n 個のファイルがドロップされました。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is a playlist export: it went into the playlist field</source>
        <translation>%1 は書き出したプレイリストです: プレイリストの欄に入れました</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the collection changed while it was read</source>
        <translation>読み込み中にコレクションが変更されました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection changed while it was read, so its fixed copy was not kept; try again with Traktor closed</source>
        <translation>読み込み中にコレクションが変更されたため、修正済みのコピーは残していません。Traktor を終了してからもう一度お試しください</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the written file does not read back as meant: %1</source>
        <translation>書き込んだファイルを読み直すと、意図した内容と一致しません: %1</translation>
    </message>
    <message>
        <location filename="../app/app.cpp" line="+80"/>
        <location filename="../commands/commands.cpp" line="+249"/>
        <location line="+16"/>
        <location line="+6"/>
        <source>reading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>writing</source>
        <translation>書き込み中</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../commands/commands.cpp" line="+47"/>
        <location filename="../commands/swap.cpp" line="+110"/>
        <location line="+17"/>
        <source>checking</source>
        <translation>確認中</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../commands/swap.cpp" line="+33"/>
        <source>comparing</source>
        <translation>比較中</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../commands/swap.cpp" line="+149"/>
        <source>swapping</source>
        <translation>差し替え中</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../commands/placing.cpp" line="+248"/>
        <location filename="../commands/swap.cpp" line="+142"/>
        <location line="+14"/>
        <source>putting back</source>
        <translation>戻しています</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>counting</source>
        <translation>カウント中</translation>
    </message>
    <message>
        <location line="+761"/>
        <source>showing %1 of %2 • %3 of %4</source>
        <translation>表示中: %2 件中 %1 件 • %4 件中 %3 件</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../commands/messages.cpp" line="-411"/>
        <source>kept by choice: %1</source>
        <translation>選択により保持: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/backups_window.cpp" line="+214"/>
        <source>Delete %n backups that quarnelle made (%1)?

%2

They cannot be brought back.</source>
        <translation>
            <numerusform>quarnelle が作ったバックアップ %n 個 (%1) を削除しますか？

%2

削除したバックアップは元に戻せません。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/workflow.cpp" line="+258"/>
        <source>its playlists</source>
        <translation>自身のプレイリスト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scan playlists</source>
        <translation>プレイリストをスキャン</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../commands/backing_up.cpp" line="+23"/>
        <source>&apos;%1&apos; changed before it was copied</source>
        <translation>&apos;%1&apos; はコピーされる前に変更されました</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot write in the folder of &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; のフォルダーに書き込めません: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; を開けません: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>cannot copy &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <translation>&apos;%1&apos; を &apos;%2&apos; にコピーできません: %3</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; に書き込めません: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the copy of &apos;%1&apos; does not read back as the file</source>
        <translation>&apos;%1&apos; のコピーを読み直すと元のファイルと一致しません</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the backup folder &apos;%1&apos; is reached through a symbolic link, which quarnelle does not follow there: make it a folder</source>
        <translation>バックアップフォルダー &apos;%1&apos; はシンボリックリンクの先にありますが、quarnelle はここではリンクをたどりません: 通常のフォルダーにしてください</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot create the folder &apos;%1&apos;: %2</source>
        <translation>フォルダー &apos;%1&apos; を作成できません: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>backing up</source>
        <translation>バックアップ中</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the folder %1 could not be synced</source>
        <translation>フォルダー %1 を同期できませんでした</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot name the backup &apos;%1&apos;: %2</source>
        <translation>バックアップに &apos;%1&apos; という名前を付けられません: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Could not back up the collection, so nothing was changed:
%1</source>
        <translation>コレクションをバックアップできなかったため、何も変更していません:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not back up the collection, so nothing was changed: %1</source>
        <translation>コレクションをバックアップできなかったため、何も変更していません: %1</translation>
    </message>
    <message>
        <location filename="../commands/backups.cpp" line="+15"/>
        <source>Not deleted</source>
        <translation>削除されていません</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>quarnelle, before swap</source>
        <translation>quarnelle、差し替えの前</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>quarnelle, before undo</source>
        <translation>quarnelle、元に戻す前</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>quarnelle, before restore</source>
        <translation>quarnelle、復元の前</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is not a backup quarnelle made, so it stays</source>
        <translation>%1 は quarnelle が作ったバックアップではないため、残します</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>cannot delete %1</source>
        <translation>%1 を削除できません</translation>
    </message>
    <message>
        <location filename="../commands/commands.cpp" line="-282"/>
        <source>no file named</source>
        <translation>ファイルが指定されていません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not exist</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>is no regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is empty; %1</source>
        <translation>ファイルが空です。%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is not an XML file, so not a Traktor file: is it the right file? (%1)</source>
        <translation>XML ファイルではないため、Traktor のファイルではありません: 正しいファイルですか？ (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it ends early at line %1: it may be incomplete (copied or saved only in part); %2 (%3)</source>
        <translation>%1 行目で途切れています: 不完全な可能性があります (一部だけコピーまたは保存された)。%2 (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it ends early at line %1: it may be incomplete (copied or saved only in part) (%2)</source>
        <translation>%1 行目で途切れています: 不完全な可能性があります (一部だけコピーまたは保存された) (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it ends early: it may be incomplete (copied or saved only in part); %1 (%2)</source>
        <translation>途中で途切れています: 不完全な可能性があります (一部だけコピーまたは保存された)。%1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it ends early: it may be incomplete (copied or saved only in part) (%1)</source>
        <translation>途中で途切れています: 不完全な可能性があります (一部だけコピーまたは保存された) (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is broken at line %1; %2 (%3)</source>
        <translation>%1 行目が壊れています。%2 (%3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is broken; %1 (%2)</source>
        <translation>壊れています。%1 (%2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its folder cannot be written (%1)</source>
        <translation>フォルダーに書き込めません (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its folder does not exist</source>
        <translation>フォルダーが存在しません</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&apos;%1&apos; is the main collection file</source>
        <translation>&apos;%1&apos; はメインのコレクションファイルです</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Traktor keeps backups of it in %1, the newest %2 (%3)</source>
        <translation>Traktor はこのファイルのバックアップを %1 に保存しています。最新のものは %2 (%3) です</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Traktor keeps backups of it in %1</source>
        <translation>Traktor はこのファイルのバックアップを %1 に保存しています</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>file: none (the field is empty)</source>
        <translation>ファイル: なし (欄が空です)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>file: %1 (%2)</source>
        <translation>ファイル: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>file: %1</source>
        <translation>ファイル: %1</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>cannot take the rights of the owner of %1 (run as root, quarnelle works on another user&apos;s collection as that user), so nothing was changed</source>
        <translation>%1 の所有者の権限を取得できないため、何も変更していません (root として実行すると、quarnelle は別のユーザーのコレクションをそのユーザーとして扱います)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot take the owner&apos;s rights</source>
        <translation>所有者の権限を取得できません</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>no entry named by the last preview carries stem markers</source>
        <translation>前回のプレビューで示したエントリーに、ステムマーカーを持つものはありません</translation>
    </message>
    <message>
        <location filename="../commands/include/commands/messages.h" line="+16"/>
        <source>Missing file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parse error</source>
        <translation>解析エラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write error</source>
        <translation>書き込みエラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a valid MAIN collection.nml</source>
        <translation>有効なメインの collection.nml を選択してください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a valid PLAYLIST NML</source>
        <translation>有効なプレイリストの NML を選択してください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please choose a valid playlist NML first.</source>
        <translation>先に有効なプレイリストの NML を選択してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to collect targets from subset:
%1</source>
        <translation>プレイリストから対象を集められませんでした:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to build preview:
%1</source>
        <translation>プレビューを作成できませんでした:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to process MAIN NML:
%1</source>
        <translation>メイン NML を処理できませんでした:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to write output:
%1</source>
        <translation>出力を書き込めませんでした:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to read playlist file:
%1</source>
        <translation>プレイリストファイルを読み込めませんでした:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ready • choose files, preview, then remove &amp; save</source>
        <translation>準備完了 • ファイルを選び、プレビューしてから削除 &amp; 保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no targets — click Preview first</source>
        <translation>対象がありません — 先にプレビューをクリックしてください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing to remove (need-removal list is empty)</source>
        <translation>削除するものはありません (要削除リストは空です)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No targets</source>
        <translation>対象がありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Preview first to load the playlist and detect targets.</source>
        <translation>先にプレビューをクリックして、プレイリストを読み込み対象を検出してください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to do</source>
        <translation>何もすることがありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No entries require changes based on the current playlist.</source>
        <translation>現在のプレイリストでは、変更が必要なエントリーはありません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing to remove: every track with stem markers is unticked (kept)</source>
        <translation>削除するものはありません: ステムマーカーのあるトラックはすべてチェックが外れています (保持)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every track that carries stem markers is unticked in the right table, so each keeps its markers. Tick the tracks to clean.</source>
        <translation>右の表で、ステムマーカーのあるトラックはすべてチェックが外れているため、どのトラックもマーカーを保持します。クリーンにするトラックにチェックを入れてください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no &lt;PLAYLIST&gt; names found; using all tracks in subset</source>
        <translation>&lt;PLAYLIST&gt; の名前が見つかりません。ファイル内のすべてのトラックを使います</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;swap in…&quot; is not offered: the collection&apos;s folder cannot be written, so nothing can take its place there</source>
        <translation>「差し替え…」は使えません: コレクションのフォルダーに書き込めないため、そこで置き換えることができません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection&apos;s own playlists: choose one; preview and save use the collection as the playlist file, no export needed</source>
        <translation>コレクション自身のプレイリスト: 1 つ選んでください。プレビューと保存ではコレクションをプレイリストファイルとして使うため、エクスポートは不要です</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing removed</source>
        <translation>何も削除されませんでした</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Traktor is running</source>
        <translation>Traktor が起動中です</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collection changed</source>
        <translation>コレクションが変更されました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection changed since the fixed file was made (Traktor ran?): preview and save again</source>
        <translation>修正済みファイルの作成後にコレクションが変更されました (Traktor を起動しましたか？): もう一度プレビューして保存してください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the fixed file is gone or changed since it was saved: save again</source>
        <translation>修正済みファイルは保存後に削除または変更されました: もう一度保存してください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup failed</source>
        <translation>バックアップに失敗しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap failed</source>
        <translation>差し替えに失敗しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo failed</source>
        <translation>元に戻せませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot restore</source>
        <translation>復元できません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Far fewer tracks</source>
        <translation>トラックが大幅に少ないファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot check for Traktor</source>
        <translation>Traktor を確認できません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection changed since the swap (Traktor saved it?), so undoing the swap would lose what changed: nothing was changed. To go back to the collection as it was before the swap, put its backup back with &quot;backups…&quot;.</source>
        <translation>差し替えの後にコレクションが変更されました (Traktor が保存しましたか？)。差し替えを元に戻すと変更が失われるため、何も変更していません。差し替え前のコレクションに戻すには、「バックアップ…」でそのバックアップを戻してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the collection changed while swapping (Traktor or a sync client wrote it): it holds what that program wrote, and nothing was replaced. Quit Traktor and any sync client, then preview, save and swap again.</source>
        <translation>差し替え中にコレクションが変更されました (Traktor または同期クライアントが書き込みました): コレクションにはそのプログラムが書き込んだ内容が残り、何も置き換えていません。Traktor と同期クライアントをすべて終了してから、もう一度プレビュー、保存、差し替えを行ってください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Changed since</source>
        <translation>その後に変更あり</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No collection there</source>
        <translation>そこにコレクションがありません</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>stem files (.stem.mp4) stay on disk as they are: Traktor may read stem data back from a stem file when it analyses or imports that file again</source>
        <translation>ステムファイル (.stem.mp4) はディスク上にそのまま残ります: Traktor がそのファイルを再び解析またはインポートすると、ステムファイルからステムのデータを読み直すことがあります</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>all playlists of the file</source>
        <translation>ファイルのすべてのプレイリスト</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>every playlist</source>
        <translation>すべてのプレイリスト</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No playlist file is named: press &quot;its playlists&quot; to choose one of the collection&apos;s own playlists (no export needed), or &quot;select…&quot; for a playlist export.</source>
        <translation>プレイリストファイルが指定されていません: 「自身のプレイリスト」を押してコレクション自身のプレイリストから選ぶか (エクスポートは不要)、書き出したプレイリストを「選択…」で選んでください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>or press &quot;swap in…&quot;: it checks that Traktor is closed, backs the collection up and puts the fixed file in its place</source>
        <translation>または「差し替え…」を押してください: Traktor が終了していることを確認し、コレクションをバックアップしてから、修正済みファイルをその場所に置きます</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Every playlist of the collection</source>
        <translation>コレクションのすべてのプレイリスト</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Playlist not found</source>
        <translation>プレイリストが見つかりません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The fields changed since the preview</source>
        <translation>プレビューの後に入力欄が変更されました</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Swapped in</source>
        <translation>差し替えました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap undone</source>
        <translation>差し替えを元に戻しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup put back</source>
        <translation>バックアップを戻しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the backup folder</source>
        <translation>バックアップフォルダーを表示</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another quarnelle command at work</source>
        <translation>別の quarnelle コマンドが実行中です</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot undo the swap</source>
        <translation>差し替えを元に戻せません</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Drop one file</source>
        <translation>ファイルを 1 つドロップしてください</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Both dropped files are playlist exports: drop the collection and one export.</source>
        <translation>ドロップした 2 つのファイルはどちらも書き出したプレイリストです: コレクションと書き出したプレイリストを 1 つずつドロップしてください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neither dropped file is a playlist export: drop the collection and one export.</source>
        <translation>ドロップしたファイルはどちらも書き出したプレイリストではありません: コレクションと書き出したプレイリストを 1 つずつドロップしてください。</translation>
    </message>
    <message>
        <location filename="../commands/placing.cpp" line="-170"/>
        <source>the system moved the collection aside to %1 and could not give it its name back</source>
        <translation>システムはコレクションを %1 に退避しましたが、元の名前に戻せませんでした</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With Traktor closed, rename %1 to %2.</source>
        <translation>Traktor を終了した状態で、%1 の名前を %2 に変更してください。</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>a write to the collection came in while swapping</source>
        <translation>差し替え中にコレクションへの書き込みがありました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot exchange the files back: %1</source>
        <translation>ファイルを元どおりに入れ替えられません: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What that program wrote is kept in %1: with Traktor closed, put it in the place of %2 if it is the newer collection.</source>
        <translation>そのプログラムが書き込んだ内容は %1 に保存されています: それが新しい方のコレクションであれば、Traktor を終了した状態で %2 の場所に置いてください。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&apos;%1&apos; does not read back as the file put in its place</source>
        <translation>&apos;%1&apos; を読み直すと、置いたファイルと一致しません</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>cannot replace &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; を置き換えられません: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>another program wrote the collection or put a file in its place meanwhile; what it holds now was left as it is</source>
        <translation>その間に別のプログラムがコレクションに書き込んだか、その場所にファイルを置きました。現在の内容はそのままにしています</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>there is no backup of it</source>
        <translation>そのバックアップがありません</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&apos;%1&apos; does not read back as the backup</source>
        <translation>&apos;%1&apos; を読み直すと、バックアップと一致しません</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The swap failed, and the collection is as it was:
%1</source>
        <translation>差し替えに失敗しました。コレクションは元のままです:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The restore failed, and the collection is as it was:
%1</source>
        <translation>復元に失敗しました。コレクションは元のままです:
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the swap failed, and the collection is as it was: %1</source>
        <translation>差し替えに失敗しました。コレクションは元のままです: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the restore failed, and the collection is as it was: %1</source>
        <translation>復元に失敗しました。コレクションは元のままです: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The swap failed, and the collection is back as it was:
%1</source>
        <translation>差し替えに失敗しました。コレクションは元の状態に戻しました:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The restore failed, and the collection is back as it was:
%1</source>
        <translation>復元に失敗しました。コレクションは元の状態に戻しました:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the swap failed, and the collection is back as it was: %1</source>
        <translation>差し替えに失敗しました。コレクションは元の状態に戻しました: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the restore failed, and the collection is back as it was: %1</source>
        <translation>復元に失敗しました。コレクションは元の状態に戻しました: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The swap failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place:
%1</source>
        <translation>差し替えに失敗し、コレクションがなくなりました: その間に別のプログラムが削除し、その場所には何も置いていません:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The restore failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place:
%1</source>
        <translation>復元に失敗し、コレクションがなくなりました: その間に別のプログラムが削除し、その場所には何も置いていません:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the swap failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place: %1</source>
        <translation>差し替えに失敗し、コレクションがなくなりました: その間に別のプログラムが削除し、その場所には何も置いていません: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the restore failed, and the collection is gone: another program removed it meanwhile, and nothing was put in its place: %1</source>
        <translation>復元に失敗し、コレクションがなくなりました: その間に別のプログラムが削除し、その場所には何も置いていません: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1
The backup stays: %2</source>
        <translation>%1
バックアップは残ります: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; the backup stays: %2</source>
        <translation>%1。バックアップは残ります: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With Traktor closed, copy the backup %1 over %2.</source>
        <translation>Traktor を終了した状態で、バックアップ %1 を %2 に上書きコピーしてください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The swap failed, and the collection could not be put back as it was:
%1
%2</source>
        <translation>差し替えに失敗し、コレクションを元の状態に戻せませんでした:
%1
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The restore failed, and the collection could not be put back as it was:
%1
%2</source>
        <translation>復元に失敗し、コレクションを元の状態に戻せませんでした:
%1
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The swap failed, and the collection could not be put back as it was:
%1
%2
%3</source>
        <translation>差し替えに失敗し、コレクションを元の状態に戻せませんでした:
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
        <translation>復元に失敗し、コレクションを元の状態に戻せませんでした:
%1
%2
%3</translation>
    </message>
    <message>
        <location filename="../commands/swap.cpp" line="-414"/>
        <source>the collection %1 is a folder, not a collection file, so the swap changed nothing: name the collection.nml file itself</source>
        <translation>コレクション %1 はコレクションファイルではなくフォルダーのため、差し替えでは何も変更していません: collection.nml ファイルそのものを指定してください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is a folder, not a collection file, so the restore changed nothing: name the collection.nml file itself</source>
        <translation>コレクション %1 はコレクションファイルではなくフォルダーのため、復元では何も変更していません: collection.nml ファイルそのものを指定してください</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the collection %1 is a symbolic link that leads to no file, so the swap changed nothing: name the collection.nml file itself</source>
        <translation>コレクション %1 はどのファイルも指していないシンボリックリンクのため、差し替えでは何も変更していません: collection.nml ファイルそのものを指定してください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is a symbolic link that leads to no file, so the restore changed nothing: name the collection.nml file itself</source>
        <translation>コレクション %1 はどのファイルも指していないシンボリックリンクのため、復元では何も変更していません: collection.nml ファイルそのものを指定してください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is not a regular file (a device or a pipe?), so the swap changed nothing: name the collection.nml file itself</source>
        <translation>コレクション %1 は通常のファイルではない (デバイスまたはパイプ？) ため、差し替えでは何も変更していません: collection.nml ファイルそのものを指定してください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the collection %1 is not a regular file (a device or a pipe?), so the restore changed nothing: name the collection.nml file itself</source>
        <translation>コレクション %1 は通常のファイルではない (デバイスまたはパイプ？) ため、復元では何も変更していません: collection.nml ファイルそのものを指定してください</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>cannot move &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; を移動できません: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>copying</source>
        <translation>コピー中</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot ready the fixed file, so nothing was changed: %1</source>
        <translation>修正済みファイルを準備できないため、何も変更していません: %1</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>no backup file %1</source>
        <translation>バックアップファイル %1 はありません</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is the collection itself</source>
        <translation>%1 はコレクションそのものです</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is a backup itself, not a collection to put a backup back into (the backup comes first, then the collection)</source>
        <translation>%1 はバックアップそのもので、バックアップを戻す先のコレクションではありません (バックアップを先に、コレクションを後に指定します)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>cannot read the collection %1, so nothing was changed</source>
        <translation>コレクション %1 を読み込めないため、何も変更していません</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>cannot copy the backup, so nothing was changed: %1</source>
        <translation>バックアップをコピーできないため、何も変更していません: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>cannot put the backup in place: %1</source>
        <translation>バックアップを所定の場所に置けません: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; does not read back as the backup %2</source>
        <translation>&apos;%1&apos; を読み直すと、バックアップ %2 と一致しません</translation>
    </message>
</context>
<context>
    <name>quarnelle::App</name>
    <message>
        <location filename="../app/app.cpp" line="-772"/>
        <source>NML files (*.nml);;All files (*.*)</source>
        <translation>NML ファイル (*.nml);;すべてのファイル (*.*)</translation>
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
        <translation>コレクションを開く…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>choose the main collection file</source>
        <translation>メインのコレクションファイルを選択</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open playlist file…</source>
        <translation>プレイリストファイルを開く…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>choose the playlist file and scan it</source>
        <translation>プレイリストファイルを選択してスキャン</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its playlists</source>
        <translation>自身のプレイリスト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>offer the collection&apos;s own playlists: no export needed, the collection is the playlist file</source>
        <translation>コレクション自身のプレイリストから選ぶ: エクスポートは不要で、コレクションがプレイリストファイルになります</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>scan playlists</source>
        <translation>プレイリストをスキャン</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scan the playlist file for its playlists</source>
        <translation>プレイリストファイル内のプレイリストをスキャン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>preview the playlist&apos;s tracks</source>
        <translation>プレイリストのトラックをプレビュー</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>remove &amp; save</source>
        <translation>削除 &amp; 保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>remove the stem markers and save the fixed collection</source>
        <translation>ステムマーカーを削除して修正済みコレクションを保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>swap in…</source>
        <translation>差し替え…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>put the fixed file in the place of the collection, with Traktor closed and a backup first</source>
        <translation>Traktor を終了した状態で、まずバックアップを取ってから修正済みファイルをコレクションの場所に置く</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>undo swap</source>
        <translation>差し替えを元に戻す</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>put the collection back as it was before the swap</source>
        <translation>コレクションを差し替え前の状態に戻す</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>backups…</source>
        <translation>バックアップ…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the collection&apos;s backups: put one back, or delete quarnelle&apos;s</source>
        <translation>コレクションのバックアップ: 1 つを戻すか、quarnelle が作ったものを削除</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>stop the reading or writing before anything is replaced</source>
        <translation>何かが置き換えられる前に読み込みまたは書き込みを中止</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Save the log</source>
        <translation>ログを保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>テキストファイル (*.txt);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The log could not be saved:
%1
file: %2</source>
        <translation>ログを保存できませんでした:
%1
ファイル: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>log saved: %1</source>
        <translation>ログを保存しました: %1</translation>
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
        <translation>%1 %3 中 %2 %</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Select collection.nml</source>
        <translation>collection.nml を選択</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select playlist NML</source>
        <translation>プレイリストの NML を選択</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Drop a file of this computer; %1 is not one.</source>
        <translation>このコンピューター上のファイルをドロップしてください。%1 はそうではありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drop an NML file, not a folder: %1</source>
        <translation>フォルダーではなく NML ファイルをドロップしてください: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>drop cancelled</source>
        <translation>ドロップをキャンセルしました</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>scan cancelled</source>
        <translation>スキャンをキャンセルしました</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Preview every playlist</source>
        <translation>すべてのプレイリストをプレビュー</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="-289"/>
        <source>preview cancelled</source>
        <translation>プレビューをキャンセルしました</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Preview again</source>
        <translation>もう一度プレビュー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the previewed tracks</source>
        <translation>プレビューしたトラックを保存</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>save cancelled: nothing was written</source>
        <translation>保存をキャンセルしました: 何も書き込んでいません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1
%2

Save the fixed collection in another place?</source>
        <translation>%1
%2

修正済みコレクションを別の場所に保存しますか？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as…</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save the fixed collection as</source>
        <translation>修正済みコレクションに名前を付けて保存</translation>
    </message>
    <message>
        <location line="+72"/>
        <location line="+12"/>
        <source>swap cancelled: the collection was not replaced</source>
        <translation>差し替えをキャンセルしました: コレクションは置き換えていません</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+2"/>
        <source>Swap in</source>
        <translation>差し替え</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+2"/>
        <source>Undo swap</source>
        <translation>差し替えを元に戻す</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>undo cancelled: the collection was not replaced</source>
        <translation>元に戻す操作をキャンセルしました: コレクションは置き換えていません</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Restore a backup</source>
        <translation>バックアップを復元</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>restore cancelled: the collection was not replaced</source>
        <translation>復元をキャンセルしました: コレクションは置き換えていません</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1

Put it back anyway?</source>
        <translation>%1

それでも戻しますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put it back</source>
        <translation>戻す</translation>
    </message>
    <message>
        <location filename="../app/main_layout.cpp" line="+141"/>
        <location line="+2"/>
        <source>select…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>main collection.nml</source>
        <translation>メインの collection.nml</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>playlist nml (e.g., &apos;stems to remove.nml&apos;)</source>
        <translation>プレイリストの nml (例: &apos;stems to remove.nml&apos;)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>choose playlist (optional)</source>
        <translation>プレイリストを選択 (任意)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>keep format</source>
        <translation>形式を保持</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the collection&apos;s own bytes and change only the stem markers, so that a diff shows nothing else.
Off: write the fixed collection in its one plain form.</source>
        <translation>コレクションのバイト列をそのまま書き込み、ステムマーカーだけを変更します。差分にはほかに何も表示されません。
オフ: 修正済みコレクションを標準の形式で書き込みます。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>search title, artist or path</source>
        <translation>タイトル/アーティスト/パス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show only the tracks whose title, artist or path holds this text, in both tables (%1)</source>
        <translation>両方の表で、タイトル、アーティスト、パスにこの文字列を含むトラックだけを表示 (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>tracks in selected playlist (input)</source>
        <translation>選択したプレイリストのトラック (入力)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tracks that will be modified (need-removal only)</source>
        <translation>変更されるトラック (要削除のみ)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>info / log</source>
        <translation>情報 / ログ</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Save the log…</source>
        <translation>ログを保存…</translation>
    </message>
</context>
<context>
    <name>quarnelle::BackupsWindow</name>
    <message>
        <location filename="../app/backups_window.cpp" line="-176"/>
        <source>made</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tracks</source>
        <translation>トラック数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>made by</source>
        <translation>作成者</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Backups of %1</source>
        <translation>%1 のバックアップ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>in %1</source>
        <translation>場所: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>restore…</source>
        <translation>復元…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show in folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>delete…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>put the chosen backup back in the place of the collection, after a question (%1)</source>
        <translation>確認の後、選んだバックアップをコレクションの場所に戻す (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open the backup folder in the file manager</source>
        <translation>バックアップフォルダーをファイルマネージャーで開く</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>unreadable</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>delete the chosen backups that quarnelle made; Traktor&apos;s own stay (%1)</source>
        <translation>選んだバックアップのうち quarnelle が作ったものを削除。Traktor のバックアップは残ります (%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot show the folder</source>
        <translation>フォルダーを表示できません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file manager answered. The backups are in
%1
(the name of the chosen one: %2)</source>
        <translation>ファイルマネージャーが応答しませんでした。バックアップの場所:
%1
(選んだバックアップの名前: %2)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Delete backups</source>
        <translation>バックアップを削除</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>quarnelle::DetailsLine</name>
    <message>
        <location filename="../app/details_line.cpp" line="+25"/>
        <source>current track</source>
        <translation>現在のトラック</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the whole path of the current row of a table and the stem markers its entry carries</source>
        <translation>表の現在の行のフルパスと、そのエントリーにあるステムマーカー</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>stem markers: %1</source>
        <translation>ステムマーカー: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no stem markers</source>
        <translation>ステムマーカーなし</translation>
    </message>
</context>
<context>
    <name>quarnelle::MenuBar</name>
    <message>
        <location filename="../app/menu_bar.cpp" line="+76"/>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent collections</source>
        <translation>最近のコレクション</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the fixed file in the file manager</source>
        <translation>修正済みファイルをファイルマネージャーで表示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the collection in the file manager</source>
        <translation>コレクションをファイルマネージャーで表示</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the log…</source>
        <translation>ログを保存…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Actions</source>
        <translation>操作(&amp;A)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>About quarnelle</source>
        <translation>quarnelle について</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(none yet)</source>
        <translation>(まだありません)</translation>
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

Traktor のコレクションから、プレイリストのトラックのステムマーカーを削除します。削除はコレクションの隣に作るコピーで行い、まずバックアップを取ってからそのコピーと差し替えます。

次のライブラリーを、それぞれのライセンスの下で使用しています:
• Qt %2 — GNU LGPL 3.0 (共有ライブラリーとしてリンク、差し替え可能)
• expat — MIT ライセンス
• ICU — Unicode ライセンス (ICU)
• zimg — WTFPL
• xxHash — BSD 2 条項ライセンス
• CLI11 — BSD 3 条項ライセンス (コンパニオン)
• nlohmann/json — MIT ライセンス
• フォント Didact Gothic — SIL Open Font License 1.1
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>• the GCC and mingw-w64 runtimes — GPL 3 with the GCC Runtime Library Exception, and mingw-w64&apos;s own licences

The licence texts are in the folder &quot;licences&quot; beside the program.</source>
        <translation>• GCC と mingw-w64 のランタイム — GPL 3 (GCC Runtime Library Exception 付き) と mingw-w64 独自のライセンス

ライセンスの全文は、プログラムの隣にある「licences」フォルダーにあります。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 — copy the chosen rows of a table, or the log&apos;s selected text</source>
        <translation>%1 — 表で選んだ行、またはログで選択したテキストをコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space — tick or untick the current row of the right table (an unticked track keeps its markers)</source>
        <translation>Space — 右の表の現在の行のチェックを入れる/外す (チェックを外したトラックはマーカーを保持します)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab, Shift+Tab — the next and the previous control</source>
        <translation>Tab、Shift+Tab — 次のコントロール、前のコントロール</translation>
    </message>
</context>
<context>
    <name>quarnelle::PreviewModel</name>
    <message>
        <location filename="../app/include/app/preview_model.h" line="+111"/>
        <source>not in collection</source>
        <translation>コレクションにありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No entry of the main collection has this track&apos;s path: its title and artist come from the playlist file, and remove &amp; save changes nothing for it. Was the playlist exported from this collection?</source>
        <translation>メインコレクションに、このトラックのパスを持つエントリーはありません: タイトルとアーティストはプレイリストファイルのもので、削除 &amp; 保存はこのトラックについて何も変更しません。プレイリストはこのコレクションから書き出したものですか？</translation>
    </message>
    <message>
        <location filename="../app/main_layout.cpp" line="-105"/>
        <source>title (main if found)</source>
        <translation>タイトル (メインにあればメインの値)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>artist (main if found)</source>
        <translation>アーティスト (メインにあればメインの値)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collection</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>markers</source>
        <translation>マーカー</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>path</source>
        <translation>パス</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>clean</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <location filename="../app/preview_model.cpp" line="+40"/>
        <source>a STEMS element</source>
        <translation>STEMS 要素</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the stem flag in INFO&apos;s FLAGS</source>
        <translation>INFO の FLAGS のステムフラグ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a STEM rating</source>
        <translation>STEM レーティング</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the stem markers of the track&apos;s entry: S a STEMS element, F the stem flag in INFO&apos;s FLAGS, R a STEM rating</source>
        <translation>トラックのエントリーにあるステムマーカー: S は STEMS 要素、F は INFO の FLAGS のステムフラグ、R は STEM レーティング</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>kept: remove &amp; save leaves this track&apos;s stem markers as they are</source>
        <translation>保持: 削除 &amp; 保存では、このトラックのステムマーカーをそのまま残します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cleaned: remove &amp; save removes this track&apos;s stem markers; untick to keep them</source>
        <translation>削除対象: 削除 &amp; 保存で、このトラックのステムマーカーを削除します。残すにはチェックを外してください</translation>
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
        <translation>列</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show or hide the columns of this table</source>
        <translation>この表の列を表示または非表示にする</translation>
    </message>
</context>
<context>
    <name>quarnelle::accessible</name>
    <message>
        <location filename="../app/accessible.cpp" line="+39"/>
        <source>main collection</source>
        <translation>メインコレクション</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the path of the Traktor collection to clean, collection.nml</source>
        <translation>クリーンにする Traktor コレクション collection.nml のパス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>playlist file</source>
        <translation>プレイリストファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the path of the playlist file exported from Traktor, or of the collection for its own playlists</source>
        <translation>Traktor から書き出したプレイリストファイルのパス、またはコレクション自身のプレイリストを使う場合はコレクションのパス</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>choose playlist</source>
        <translation>プレイリストを選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the playlist whose tracks lose their stem markers; every playlist of the file when none is chosen</source>
        <translation>トラックのステムマーカーを削除するプレイリスト。選択しない場合はファイルのすべてのプレイリスト</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keep format</source>
        <translation>形式を保持</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write the collection&apos;s own bytes and change only the stem markers, instead of the plain form</source>
        <translation>標準の形式ではなく、コレクションのバイト列をそのまま書き込み、ステムマーカーだけを変更する</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>how far the reading or writing is</source>
        <translation>読み込みまたは書き込みの進み具合</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>search</source>
        <translation>検索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show only the tracks whose title, artist or path holds this text, in both tables</source>
        <translation>両方の表で、タイトル、アーティスト、パスにこの文字列を含むトラックだけを表示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tracks in selected playlist</source>
        <translation>選択したプレイリストのトラック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every track of the chosen playlist with its stem markers; the header&apos;s context menu chooses the columns</source>
        <translation>選択したプレイリストのすべてのトラックとそのステムマーカー。ヘッダーのコンテキストメニューで列を選べます</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>tracks that will be modified</source>
        <translation>変更されるトラック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the tracks whose stem markers remove &amp; save removes; Space unticks a track to keep its markers</source>
        <translation>削除 &amp; 保存でステムマーカーが削除されるトラック。Space でチェックを外すとマーカーを保持します</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>info / log</source>
        <translation>情報 / ログ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>what quarnelle did and found, one line each; read only</source>
        <translation>quarnelle が行ったことと見つけたこと (1 行ずつ、読み取り専用)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shown and kept</source>
        <translation>表示数と保持数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>how many tracks the search shows and how many are kept by choice</source>
        <translation>検索で表示されているトラック数と、選択により保持されるトラック数</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>backups</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the collection&apos;s backups, newest first: when each was made, its size, its tracks and who made it</source>
        <translation>コレクションのバックアップ (新しい順): 作成日時、サイズ、トラック数、作成者</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>close the backups window</source>
        <translation>バックアップウィンドウを閉じる</translation>
    </message>
</context>
<context>
    <name>quarnelle::ui::HeaderCanvas</name>
    <message>
        <location filename="../ui/header.cpp" line="+26"/>
        <source>search &amp; preview • remove &amp; save</source>
        <translation>検索 &amp; プレビュー • 削除 &amp; 保存</translation>
    </message>
</context>
</TS>
