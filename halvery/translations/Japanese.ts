<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Halvery</source>
        <translation>Halvery について(&amp;A)</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Halvery. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * メニューを選択してください <byte value="xd"/>
 このアプリケーションは Halvery です。通信設定やコードページの変更、NV イメージのダウンロードなどを行えます。</translation>
    </message>
    <message>
        <source>Halvery for PC V2.2.3</source>
        <translation>Halvery PC 版 V2.2.3</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>印字濃度</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - 米国、標準ヨーロッパ</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>カタカナ</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - 多言語</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - ポルトガル語</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - カナダ・フランス語</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - 北欧</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - ラテン 1</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - キリル文字 #2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - ラテン 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - ユーロ</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - ヘブライ語 DOS コード</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - アラビア語</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>タイ語文字コード 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - ギリシャ語</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - トルコ語</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - バルト語</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>ペルシャ語</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - キリル文字</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - ギリシャ語</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - バルト語</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>タイ語文字コード 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>予約済み</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - ヘブライ語 新コード</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>タイ語文字コード 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>タイ語文字コード 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - キリル文字</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - トルコ語</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - ギリシャ語</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>タイ語文字コード 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - アラビア語</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - ベトナム語</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>クメール語</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - ラテン 2</translation>
    </message>
    <message>
        <source>Track 1/2 read mode command</source>
        <translation>トラック 1/2 読み取り（コマンド）</translation>
    </message>
    <message>
        <source>Track 2/3 read mode command</source>
        <translation>トラック 2/3 読み取り（コマンド）</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>トラック 1 読み取り（自動トリガー）</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>トラック 2 読み取り（自動トリガー）</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>トラック 1/2 読み取り（自動トリガー）</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>トラック 3 読み取り（自動トリガー）</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>トラック 2/3 読み取り（自動トリガー）</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>MSR トリガーを使用しない</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>トラック 1/2/3 読み取り（コマンド）</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>トラック 1/2/3 読み取り（自動トリガー）</translation>
    </message>
    <message>
        <source>font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>すべて無効</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>WLAN</source>
        <translation>無線 LAN</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>無効な値です。</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>メモリスイッチ設定を保存できませんでした。<byte value="xd"/>
プリンターの状態を確認してください。</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>メモリスイッチ設定を書き込みました。<byte value="xd"/>
プリンターの電源を入れ直してください。</translation>
    </message>
    <message>
        <source>If you choose more than 2 types of 2D barcodes,<byte value="xd"/>
 it may take longer to boot the printer.</source>
        <translation>2 種類以上の 2 次元バーコードを選択すると、<byte value="xd"/>
 プリンターの起動に時間がかかる場合があります。</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>ダウンロード処理が中止されました...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>選択した NV イメージを印刷しています...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>すべての NV イメージを印刷しています...</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>ポートを開けませんでした。</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>プリンターの機種が一致しません。</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>プリンターのバージョンを取得できませんでした。</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>NV イメージのアドレスを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>選択した NV イメージを削除しています...</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> データを書き込めませんでした。<byte value="xd"/>
プリンターを確認してください。</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> この操作はサポートされていません。</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>すべての NV イメージを削除しています...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> をダウンロードしています...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>ダウンロードを完了しています...</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>状態取得</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>状態設定</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>工場出荷時設定に戻せませんでした。</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>コードページを取得できませんでした。</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>MSR モードを取得できませんでした。</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>スイッチ 1 のデータを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>スイッチ 2 のデータを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>スイッチ 3 のデータを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>スイッチ 5 のデータを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>スイッチ 6 のデータを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>スイッチ 7 のデータを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to read SW51 data!</source>
        <translation>スイッチ 51 のデータを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>インターフェーススイッチ 1 を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>インターフェーススイッチ 2 を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>インターフェーススイッチ 3 を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>インターフェーススイッチ 4 を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>トラック 1 のセンチネルコードを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>トラック 2 のセンチネルコードを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>トラック 3 のセンチネルコードを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>トラック 1 のセンチネル文字を設定できませんでした。</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>トラック 2 のセンチネル文字を設定できませんでした。</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>トラック 3 のセンチネル文字を設定できませんでした。</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>Bluetooth の接続モードを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>Bluetooth のデバイス名を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>Bluetooth の PIN コードを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>Bluetooth の暗号化情報を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>メモリスイッチ 1 のデータを転送できませんでした。</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>メモリスイッチ 2 のデータを転送できませんでした。</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>メモリスイッチ 3 のデータを転送できませんでした。</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>メモリスイッチ 5 のデータを転送できませんでした。</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>メモリスイッチ 6 のデータを転送できませんでした。</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>メモリスイッチ 7 のデータを転送できませんでした。</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>メモリスイッチ 8 のデータを転送できませんでした。</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>設定開始コマンドを送信できませんでした。</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>Bluetooth 情報を設定できませんでした。</translation>
    </message>
    <message>
        <source>Failed to set RF Interface!</source>
        <translation>RF インターフェースを設定できませんでした。</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>設定終了コマンドを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>シリアル設定を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII（例: &quot;START(1)&quot;）</translation>
    </message>
    <message>
        <source>HEXA (ex: &quot;0A 1F 10 4C&quot;)</source>
        <translation>16 進数（例: &quot;0A 1F 10 4C&quot;）</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>仮想メモリスイッチ マネージャー</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV イメージ マネージャー</translation>
    </message>
    <message>
        <source>You do not have permission to use %1. Ask your administrator to add your user to the &quot;%2&quot; group, then log out and in again.</source>
        <translation>%1 を使用する権限がありません。管理者に依頼してユーザーを「%2」グループに追加してもらい、ログアウトしてから再度ログインしてください。</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program and try again.</source>
        <translation>%1 は別のプログラムが使用中です。そのプログラムを終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 does not exist. Check the cable and the port name.</source>
        <translation>%1 は存在しません。ケーブルとポート名を確認してください。</translation>
    </message>
    <message>
        <source>Fixed pauses (compatibility)</source>
        <translation>固定待ち時間 (互換)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>インポート…</translation>
    </message>
    <message>
        <source>Switch profile(*.json)|*.json||</source>
        <translation>スイッチプロファイル(*.json)|*.json||</translation>
    </message>
    <message>
        <source>%1 was not imported: the field %2 is unknown or its value is refused.</source>
        <translation>%1 はインポートされませんでした: フィールド %2 が不明か、その値が受け付けられません。</translation>
    </message>
    <message>
        <source>%1 is not a switch profile that can be read.</source>
        <translation>%1 は読み込めるスイッチプロファイルではありません。</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Failed to read RF interface!</source>
        <translation>RF インターフェースを読み取れませんでした。</translation>
    </message>
    <message>
        <source>As printed</source>
        <translation>印刷イメージ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
</context>
<context>
    <name>halvery::CAddressCodeDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV イメージ マネージャー</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>アドレスコード : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>このアドレスは既に使われています。</translation>
    </message>
</context>
<context>
    <name>halvery::CNvImageDlg</name>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV イメージ マネージャー</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>画像ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>NV イメージ領域の容量が足りません。</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>BMPファイルが選択されていません。</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>選択したすべての画像を削除しますか?</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>アドレスを選択してください。</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>画像のダウンロードを中止しました。</translation>
    </message>
    <message>
        <source>Saving print files are finished.</source>
        <translation>印刷ファイルを保存しました。</translation>
    </message>
    <message>
        <source>Failed to write the print file!</source>
        <translation>印刷ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The image list holds at most %1 pictures.</source>
        <translation>画像リストに登録できるのは最大%1枚です。</translation>
    </message>
    <message>
        <source>No free address code is left for the next picture.</source>
        <translation>次の画像に割り当てる空きアドレスコードがありません。</translation>
    </message>
    <message>
        <source>The picture is too large for one NV image.</source>
        <translation>画像が大きすぎて 1 つの NV イメージに収まりません。</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;画像: %1/%2 - メモリ: %3/%4 (バイト)&gt;</translation>
    </message>
    <message>
        <source>Image list</source>
        <translation>画像リスト</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>画像追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>自動アドレス</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>明るさ </translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>NV イメージ リスト</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>すべて印刷</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>画像ファイル (*.bmp)</translation>
    </message>
    <message>
        <source>Print Files(*.prn)</source>
        <translation>印刷ファイル (*.prn)</translation>
    </message>
</context>
<context>
    <name>halvery::CNvProgressDlg</name>
    <message>
        <source>Progressing...</source>
        <translation>処理中...</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV イメージ マネージャー</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進捗</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CAdvancedMsrDlg</name>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>MSR 詳細設定</translation>
    </message>
    <message>
        <source>Sentinel</source>
        <translation>センチネル</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>固定センチネル</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>任意センチネル</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>トラック %1 開始コード</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>トラック %1 終了コード</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII（例: &quot;START(1)&quot;）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CFirmwareDlg</name>
    <message>
        <source>Download progress</source>
        <translation>ダウンロードの進捗</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>ステータス : </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>ダウンロード開始</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Firmware Download Manager</source>
        <translation>ファームウェア ダウンロード マネージャー</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CHalveryDlg</name>
    <message>
        <source>Virtual Memory </source>
        <translation>仮想メモリ</translation>
    </message>
    <message>
        <source>Switch Manager</source>
        <translation>スイッチ マネージャー</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV イメージ マネージャー</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>ファームウェア マネージャー</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>インターフェース :</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>シリアル / RS232C</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>ボーレート :</translation>
    </message>
    <message>
        <source>TCP Port :</source>
        <translation>TCP ポート :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>データビット :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>ストップビット :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>パリティ :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>フロー制御 :</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通信設定</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>奇数</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>偶数</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>USB プリンターが接続されていません。</translation>
    </message>
    <message>
        <source>About Halvery</source>
        <translation>Halvery について</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Halvery %1 (program %2)</source>
        <translation>Halvery %1 (プログラム %2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CIpAddressCtrl</name>
    <message>
        <source>Octet %1</source>
        <translation>オクテット %1</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CMemorySwitchDlg</name>
    <message>
        <source>General Configuration</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Printing Density :</source>
        <translation>印字濃度 :</translation>
    </message>
    <message>
        <source>Printing Speed :</source>
        <translation>印字速度 :</translation>
    </message>
    <message>
        <source>Default Code Page :</source>
        <translation>既定のコードページ :</translation>
    </message>
    <message>
        <source>Default Font Type :</source>
        <translation>既定のフォント :</translation>
    </message>
    <message>
        <source>Printer Service :</source>
        <translation>プリンター用途 :</translation>
    </message>
    <message>
        <source>A font(12x24)</source>
        <translation>フォント A (12x24)</translation>
    </message>
    <message>
        <source>B font(9x17)</source>
        <translation>フォント B (9x17)</translation>
    </message>
    <message>
        <source>C font(9x24)</source>
        <translation>フォント C (9x24)</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>レシート</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Printer Configuration</source>
        <translation>プリンター設定</translation>
    </message>
    <message>
        <source>Beep For Roll Paper End :</source>
        <translation>用紙切れ時のブザー :</translation>
    </message>
    <message>
        <source>Beep Mode For Low Battery Status :</source>
        <translation>電池残量低下時のブザー :</translation>
    </message>
    <message>
        <source>Double Byte Character Mode :</source>
        <translation>2 バイト文字モード :</translation>
    </message>
    <message>
        <source>Black Mark Sensor :</source>
        <translation>ブラックマークセンサー :</translation>
    </message>
    <message>
        <source>Auto Power Off Time : </source>
        <translation>自動電源オフ時間 : </translation>
    </message>
    <message>
        <source>(Not Connected) </source>
        <translation>（未接続時） </translation>
    </message>
    <message>
        <source>Auto Power Saving Time :</source>
        <translation>自動省電力時間 :</translation>
    </message>
    <message>
        <source>(Connected) </source>
        <translation>（接続時） </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>（韓国 C-5601）</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前面</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>(1~90 ex&gt; 30)</source>
        <translation>（1～90 例: 30）</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>(10~255 ex&gt; 100)</source>
        <translation>（10～255 例: 100）</translation>
    </message>
    <message>
        <source>Two-Dimensional Barcode</source>
        <translation>2 次元バーコード</translation>
    </message>
    <message>
        <source>MSR Configuration</source>
        <translation>MSR 設定</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>MSR トリガー :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>シリアルインターフェース設定</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>ボーレート :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>データビット :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>パリティ :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>フロー制御 :</translation>
    </message>
    <message>
        <source>RF Interface Configuration</source>
        <translation>RF インターフェース設定</translation>
    </message>
    <message>
        <source>Select RF Interface Type</source>
        <translation>RF インターフェースの種類</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>Bluetooth インターフェース設定</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption :</source>
        <translation>認証と暗号化 :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>接続モード :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>PIN コード :</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>プリンター名 :</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>Bluetooth 設定を変更する</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>モード 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>モード 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>モード 3</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>工場出荷時設定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
    <message>
        <source>IC card mode</source>
        <translation>IC カードモード</translation>
    </message>
    <message>
        <source>Only Encription MSR</source>
        <translation>暗号化 MSR のみ</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇数</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶数</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>16 進数の形式が正しくありません。</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>センチネルの値が無効です (0x20～0x7F)</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>センチネルの長さが 10 を超えています（範囲: 1～10）</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CStatusProgressDlg</name>
    <message>
        <source>Get Status</source>
        <translation>状態取得</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>処理内容</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
</TS>
