<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Halvery</source>
        <translation>關於 Halvery(&amp;A)</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Halvery. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * 請選擇選單<byte value="xd"/>
 本程式為 Halvery。可更改通訊設定和字碼頁、下載 NV 影像等。</translation>
    </message>
    <message>
        <source>Halvery for PC V2.2.3</source>
        <translation>Halvery PC 版 V2.2.3</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>列印濃度</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - 美國，標準歐洲</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>片假名</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - 多語言</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - 葡萄牙語</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - 加拿大法語</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - 北歐</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - 拉丁語 1</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - 西里爾文 2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - 拉丁語 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - 歐元</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - 希伯來語 DOS 代碼</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - 阿拉伯語</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>泰文字元代碼 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - 希臘語</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - 土耳其語</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - 波羅的語</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>波斯語</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - 西里爾文</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - 希臘語</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - 波羅的語</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>泰文字元代碼 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - 希伯來語新代碼</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>泰文字元代碼 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>泰文字元代碼 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - 西里爾文</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - 土耳其語</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - 希臘語</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>泰文字元代碼 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - 阿拉伯語</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - 越南語</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>高棉語</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - 拉丁語 2</translation>
    </message>
    <message>
        <source>Track 1/2 read mode command</source>
        <translation>磁軌 1/2 讀取，命令觸發</translation>
    </message>
    <message>
        <source>Track 2/3 read mode command</source>
        <translation>磁軌 2/3 讀取，命令觸發</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>磁軌 1 讀取，自動觸發</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>磁軌 2 讀取，自動觸發</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>磁軌 1/2 讀取，自動觸發</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>磁軌 3 讀取，自動觸發</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>磁軌 2/3 讀取，自動觸發</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>不使用 MSR 觸發</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>磁軌 1/2/3 讀取，命令觸發</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>磁軌 1/2/3 讀取，自動觸發</translation>
    </message>
    <message>
        <source>font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>全部停用</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>藍牙</translation>
    </message>
    <message>
        <source>WLAN</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>值無效！</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>無法儲存記憶體開關設定！<byte value="xd"/>
請檢查印表機狀態。</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>記憶體開關設定已套用！<byte value="xd"/>
請關閉印表機電源後重新開啟。</translation>
    </message>
    <message>
        <source>If you choose more than 2 types of 2D barcodes,<byte value="xd"/>
 it may take longer to boot the printer.</source>
        <translation>如果選擇兩種以上的二維條碼，<byte value="xd"/>
印表機啟動時間可能會變長。</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>下載已中止...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>正在列印所選 NV 影像...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>正在列印全部 NV 影像...</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>無法開啟連接埠！</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>印表機型號不符！</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>無法讀取印表機版本！</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>無法讀取 NV 影像位址！</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>正在刪除所選 NV 影像...</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> 無法傳送資料！<byte value="xd"/>
請檢查印表機。</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> 不支援此操作！</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>正在刪除全部 NV 影像...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> 正在下載...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>正在完成下載...</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>讀取狀態</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>寫入狀態</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>無法還原出廠設定！</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>無法讀取字碼頁！</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>無法讀取 MSR 模式！</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>無法讀取開關 1！</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>無法讀取開關 2！</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>無法讀取開關 3！</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>無法讀取開關 5！</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>無法讀取開關 6！</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>無法讀取開關 7！</translation>
    </message>
    <message>
        <source>Failed to read SW51 data!</source>
        <translation>無法讀取開關 51！</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>無法讀取介面開關 1！</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>無法讀取介面開關 2！</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>無法讀取介面開關 3！</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>無法讀取介面開關 4！</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>無法讀取磁軌 1 的標記符！</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>無法讀取磁軌 2 的標記符！</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>無法讀取磁軌 3 的標記符！</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>無法設定磁軌 1 的標記符！</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>無法設定磁軌 2 的標記符！</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>無法設定磁軌 3 的標記符！</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>無法讀取藍牙連線模式！</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>無法讀取藍牙裝置名稱！</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>無法讀取藍牙 PIN 碼！</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>無法讀取藍牙加密資訊！</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>無法傳送記憶體開關 1！</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>無法傳送記憶體開關 2！</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>無法傳送記憶體開關 3！</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>無法傳送記憶體開關 5！</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>無法傳送記憶體開關 6！</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>無法傳送記憶體開關 7！</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>無法傳送記憶體開關 8！</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>無法進入設定模式！</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>無法設定藍牙資訊！</translation>
    </message>
    <message>
        <source>Failed to set RF Interface!</source>
        <translation>無法設定無線介面！</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>無法結束設定模式！</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>無法設定串列埠資訊！</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>已完成。</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>無</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII（例：&quot;START(1)&quot;）</translation>
    </message>
    <message>
        <source>HEXA (ex: &quot;0A 1F 10 4C&quot;)</source>
        <translation>十六進位（例：&quot;0A 1F 10 4C&quot;）</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>記憶體開關管理器</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 影像管理器</translation>
    </message>
    <message>
        <source>You do not have permission to use %1. Ask your administrator to add your user to the &quot;%2&quot; group, then log out and in again.</source>
        <translation>您沒有使用 %1 的權限。請管理員將您的使用者加入「%2」群組，然後登出再重新登入。</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program and try again.</source>
        <translation>%1 正被另一個程式使用。請關閉該程式後再試一次。</translation>
    </message>
    <message>
        <source>%1 does not exist. Check the cable and the port name.</source>
        <translation>%1 不存在。請檢查纜線和連接埠名稱。</translation>
    </message>
    <message>
        <source>Fixed pauses (compatibility)</source>
        <translation>固定等待 (相容)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>匯出…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>匯入…</translation>
    </message>
    <message>
        <source>Switch profile(*.json)|*.json||</source>
        <translation>開關設定檔(*.json)|*.json||</translation>
    </message>
    <message>
        <source>%1 was not imported: the field %2 is unknown or its value is refused.</source>
        <translation>未匯入 %1：欄位 %2 不明或其值被拒絕。</translation>
    </message>
    <message>
        <source>%1 is not a switch profile that can be read.</source>
        <translation>%1 不是可讀取的開關設定檔。</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source>Failed to read RF interface!</source>
        <translation>無法讀取無線介面！</translation>
    </message>
    <message>
        <source>As printed</source>
        <translation>列印效果</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>標誌</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>相片</translation>
    </message>
</context>
<context>
    <name>halvery::CAddressCodeDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 影像管理器</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>位址代碼 : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>該位址已存在！</translation>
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
        <translation>NV 影像管理器</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>無法載入影像檔案！</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>NV 影像區域空間不足！</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>未選擇 BMP 檔案。</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>是否移除所有選取的影像？</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>請選擇位址！</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>已取消下載影像。</translation>
    </message>
    <message>
        <source>Saving print files are finished.</source>
        <translation>列印檔案已儲存。</translation>
    </message>
    <message>
        <source>Failed to write the print file!</source>
        <translation>無法寫入列印檔案！</translation>
    </message>
    <message>
        <source>The image list holds at most %1 pictures.</source>
        <translation>影像清單最多可容納 %1 張影像。</translation>
    </message>
    <message>
        <source>No free address code is left for the next picture.</source>
        <translation>沒有可供下一張影像使用的可用位址代碼。</translation>
    </message>
    <message>
        <source>The picture is too large for one NV image.</source>
        <translation>影像過大，無法存為一個 NV 影像。</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;影像：%1/%2 - 記憶體：%3/%4（位元組）&gt;</translation>
    </message>
    <message>
        <source>Image list</source>
        <translation>影像清單</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>新增影像</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>自動分配位址</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存為...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>亮度 </translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>NV 影像清單</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>全部列印</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>影像檔案 (*.bmp)</translation>
    </message>
    <message>
        <source>Print Files(*.prn)</source>
        <translation>列印檔案 (*.prn)</translation>
    </message>
</context>
<context>
    <name>halvery::CNvProgressDlg</name>
    <message>
        <source>Progressing...</source>
        <translation>正在處理...</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 影像管理器</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CAdvancedMsrDlg</name>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>MSR 進階設定</translation>
    </message>
    <message>
        <source>Sentinel</source>
        <translation>標記符</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>固定標記符</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>自訂標記符</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>磁軌 %1 起始碼</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>磁軌 %1 結束碼</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII（例：&quot;START(1)&quot;）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CFirmwareDlg</name>
    <message>
        <source>Download progress</source>
        <translation>下載進度</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>狀態 : </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>開始下載</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Firmware Download Manager</source>
        <translation>韌體下載管理器</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CHalveryDlg</name>
    <message>
        <source>Virtual Memory </source>
        <translation>記憶體開關</translation>
    </message>
    <message>
        <source>Switch Manager</source>
        <translation>管理器</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 影像管理器</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>韌體管理器</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>介面 :</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>串列埠 / RS232C</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>鮑率 :</translation>
    </message>
    <message>
        <source>TCP Port :</source>
        <translation>TCP 連接埠 :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>資料位元 :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>停止位元 :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>同位檢查 :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>流量控制 :</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通訊</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>奇同位</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>偶同位</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>未連線 USB 印表機！</translation>
    </message>
    <message>
        <source>About Halvery</source>
        <translation>關於 Halvery</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Halvery %1 (program %2)</source>
        <translation>Halvery %1（程式 %2）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CIpAddressCtrl</name>
    <message>
        <source>Octet %1</source>
        <translation>第 %1 段</translation>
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
        <translation>列印濃度 :</translation>
    </message>
    <message>
        <source>Printing Speed :</source>
        <translation>列印速度 :</translation>
    </message>
    <message>
        <source>Default Code Page :</source>
        <translation>預設字碼頁 :</translation>
    </message>
    <message>
        <source>Default Font Type :</source>
        <translation>預設字型 :</translation>
    </message>
    <message>
        <source>Printer Service :</source>
        <translation>列印模式 :</translation>
    </message>
    <message>
        <source>A font(12x24)</source>
        <translation>A 字型 (12x24)</translation>
    </message>
    <message>
        <source>B font(9x17)</source>
        <translation>B 字型 (9x17)</translation>
    </message>
    <message>
        <source>C font(9x24)</source>
        <translation>C 字型 (9x24)</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>收據</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Printer Configuration</source>
        <translation>印表機設定</translation>
    </message>
    <message>
        <source>Beep For Roll Paper End :</source>
        <translation>缺紙蜂鳴 :</translation>
    </message>
    <message>
        <source>Beep Mode For Low Battery Status :</source>
        <translation>電量低蜂鳴 :</translation>
    </message>
    <message>
        <source>Double Byte Character Mode :</source>
        <translation>雙位元組字元模式 :</translation>
    </message>
    <message>
        <source>Black Mark Sensor :</source>
        <translation>黑標感測器 :</translation>
    </message>
    <message>
        <source>Auto Power Off Time : </source>
        <translation>自動關機時間 : </translation>
    </message>
    <message>
        <source>(Not Connected) </source>
        <translation>(未連線) </translation>
    </message>
    <message>
        <source>Auto Power Saving Time :</source>
        <translation>自動節能時間 :</translation>
    </message>
    <message>
        <source>(Connected) </source>
        <translation>(已連線) </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(韓國 C-5601)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>後</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>(1~90 ex&gt; 30)</source>
        <translation>(1~90，例：30)</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>(10~255 ex&gt; 100)</source>
        <translation>(10~255，例：100)</translation>
    </message>
    <message>
        <source>Two-Dimensional Barcode</source>
        <translation>二維條碼</translation>
    </message>
    <message>
        <source>MSR Configuration</source>
        <translation>MSR 設定</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>MSR 觸發 :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>串列埠設定</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>鮑率 :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>資料位元 :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>同位檢查 :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>流量控制 :</translation>
    </message>
    <message>
        <source>RF Interface Configuration</source>
        <translation>無線介面設定</translation>
    </message>
    <message>
        <source>Select RF Interface Type</source>
        <translation>選擇無線介面類型</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>藍牙介面設定</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption :</source>
        <translation>認證和加密 :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>連線模式 :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>PIN 碼 :</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>印表機名稱 :</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>啟用藍牙設定</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>模式 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>模式 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>模式 3</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設值</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>請輸入 %1 到 %2 之間的整數。</translation>
    </message>
    <message>
        <source>IC card mode</source>
        <translation>IC 卡模式</translation>
    </message>
    <message>
        <source>Only Encription MSR</source>
        <translation>僅加密 MSR</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇同位</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶同位</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>十六進位格式無效！</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>標記符值無效 (0x20~0x7F)</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>標記符長度超過 10（範圍：1~10）</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CStatusProgressDlg</name>
    <message>
        <source>Get Status</source>
        <translation>讀取狀態</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步驟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
