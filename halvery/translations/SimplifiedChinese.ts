<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Halvery</source>
        <translation>关于 Halvery(&amp;A)</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Halvery. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * 请选择菜单<byte value="xd"/>
 本程序为 Halvery。可更改通信设置和代码页、下载 NV 图像等。</translation>
    </message>
    <message>
        <source>Halvery for PC V2.2.3</source>
        <translation>Halvery PC 版 V2.2.3</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>打印浓度</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - 美国，标准欧洲</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>片假名</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - 多语言</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - 葡萄牙语</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - 加拿大法语</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - 北欧</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - 拉丁语 1</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - 西里尔文 2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - 拉丁语 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - 欧元</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - 希伯来语 DOS 代码</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - 阿拉伯语</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>泰文字符代码 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - 希腊语</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - 土耳其语</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - 波罗的语</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>波斯语</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - 西里尔文</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - 希腊语</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - 波罗的语</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>泰文字符代码 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - 希伯来语新代码</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>泰文字符代码 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>泰文字符代码 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - 西里尔文</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - 土耳其语</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - 希腊语</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>泰文字符代码 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - 阿拉伯语</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - 越南语</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>高棉语</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - 拉丁语 2</translation>
    </message>
    <message>
        <source>Track 1/2 read mode command</source>
        <translation>磁道 1/2 读取，命令触发</translation>
    </message>
    <message>
        <source>Track 2/3 read mode command</source>
        <translation>磁道 2/3 读取，命令触发</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>磁道 1 读取，自动触发</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>磁道 2 读取，自动触发</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>磁道 1/2 读取，自动触发</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>磁道 3 读取，自动触发</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>磁道 2/3 读取，自动触发</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>不使用 MSR 触发</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>磁道 1/2/3 读取，命令触发</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>磁道 1/2/3 读取，自动触发</translation>
    </message>
    <message>
        <source>font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>全部禁用</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>WLAN</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>值无效！</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>无法保存存储开关设置！<byte value="xd"/>
请检查打印机状态。</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>存储开关设置已应用！<byte value="xd"/>
请关闭打印机电源后重新打开。</translation>
    </message>
    <message>
        <source>If you choose more than 2 types of 2D barcodes,<byte value="xd"/>
 it may take longer to boot the printer.</source>
        <translation>如果选择两种以上的二维条码，<byte value="xd"/>
打印机启动时间可能会变长。</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>下载已中止...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>正在打印所选 NV 图像...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>正在打印全部 NV 图像...</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>无法打开端口！</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>打印机型号不匹配！</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>无法读取打印机版本！</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>无法读取 NV 图像地址！</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>正在删除所选 NV 图像...</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> 无法发送数据！<byte value="xd"/>
请检查打印机。</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> 不支持此操作！</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>正在删除全部 NV 图像...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> 正在下载...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>正在完成下载...</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>读取状态</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>写入状态</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>无法恢复出厂设置！</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>无法读取代码页！</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>无法读取 MSR 模式！</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>无法读取开关 1！</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>无法读取开关 2！</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>无法读取开关 3！</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>无法读取开关 5！</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>无法读取开关 6！</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>无法读取开关 7！</translation>
    </message>
    <message>
        <source>Failed to read SW51 data!</source>
        <translation>无法读取开关 51！</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>无法读取接口开关 1！</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>无法读取接口开关 2！</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>无法读取接口开关 3！</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>无法读取接口开关 4！</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>无法读取磁道 1 的标记符！</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>无法读取磁道 2 的标记符！</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>无法读取磁道 3 的标记符！</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>无法设置磁道 1 的标记符！</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>无法设置磁道 2 的标记符！</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>无法设置磁道 3 的标记符！</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>无法读取蓝牙连接模式！</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>无法读取蓝牙设备名称！</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>无法读取蓝牙 PIN 码！</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>无法读取蓝牙加密信息！</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>无法传送存储开关 1！</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>无法传送存储开关 2！</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>无法传送存储开关 3！</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>无法传送存储开关 5！</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>无法传送存储开关 6！</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>无法传送存储开关 7！</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>无法传送存储开关 8！</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>无法进入设置模式！</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>无法设置蓝牙信息！</translation>
    </message>
    <message>
        <source>Failed to set RF Interface!</source>
        <translation>无法设置无线接口！</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>无法退出设置模式！</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>无法设置串口信息！</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>已完成。</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII（例：&quot;START(1)&quot;）</translation>
    </message>
    <message>
        <source>HEXA (ex: &quot;0A 1F 10 4C&quot;)</source>
        <translation>十六进制（例：&quot;0A 1F 10 4C&quot;）</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>存储开关管理器</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 图像管理器</translation>
    </message>
    <message>
        <source>You do not have permission to use %1. Ask your administrator to add your user to the &quot;%2&quot; group, then log out and in again.</source>
        <translation>您没有使用 %1 的权限。请让管理员将您的用户加入“%2”组，然后注销并重新登录。</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program and try again.</source>
        <translation>%1 正被另一个程序使用。请关闭该程序后重试。</translation>
    </message>
    <message>
        <source>%1 does not exist. Check the cable and the port name.</source>
        <translation>%1 不存在。请检查电缆和端口名称。</translation>
    </message>
    <message>
        <source>Fixed pauses (compatibility)</source>
        <translation>固定等待 (兼容)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>Switch profile(*.json)|*.json||</source>
        <translation>开关配置文件(*.json)|*.json||</translation>
    </message>
    <message>
        <source>%1 was not imported: the field %2 is unknown or its value is refused.</source>
        <translation>未导入 %1：字段 %2 未知或其值被拒绝。</translation>
    </message>
    <message>
        <source>%1 is not a switch profile that can be read.</source>
        <translation>%1 不是可读取的开关配置文件。</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>Failed to read RF interface!</source>
        <translation>无法读取无线接口！</translation>
    </message>
    <message>
        <source>As printed</source>
        <translation>打印效果</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
</context>
<context>
    <name>halvery::CAddressCodeDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 图像管理器</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>地址代码 : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>该地址已存在！</translation>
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
        <translation>NV 图像管理器</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>无法加载图像文件！</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>NV 图像区域空间不足！</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>未选择 BMP 文件。</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>是否移除所有选中的图像？</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>请选择地址！</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>已取消下载图像。</translation>
    </message>
    <message>
        <source>Saving print files are finished.</source>
        <translation>打印文件已保存。</translation>
    </message>
    <message>
        <source>Failed to write the print file!</source>
        <translation>无法写入打印文件！</translation>
    </message>
    <message>
        <source>The image list holds at most %1 pictures.</source>
        <translation>图像列表最多可容纳 %1 张图像。</translation>
    </message>
    <message>
        <source>No free address code is left for the next picture.</source>
        <translation>没有可供下一张图像使用的空闲地址代码。</translation>
    </message>
    <message>
        <source>The picture is too large for one NV image.</source>
        <translation>图像过大，无法存为一个 NV 图像。</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;图像：%1/%2 - 存储空间：%3/%4（字节）&gt;</translation>
    </message>
    <message>
        <source>Image list</source>
        <translation>图像列表</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>添加图像</translation>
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
        <translation>自动分配地址</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>亮度 </translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>NV 图像列表</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>全部打印</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>图像文件 (*.bmp)</translation>
    </message>
    <message>
        <source>Print Files(*.prn)</source>
        <translation>打印文件 (*.prn)</translation>
    </message>
</context>
<context>
    <name>halvery::CNvProgressDlg</name>
    <message>
        <source>Progressing...</source>
        <translation>正在处理...</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 图像管理器</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CAdvancedMsrDlg</name>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>MSR 高级设置</translation>
    </message>
    <message>
        <source>Sentinel</source>
        <translation>标记符</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>固定标记符</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>自定义标记符</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>磁道 %1 起始码</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>磁道 %1 结束码</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII（例：&quot;START(1)&quot;）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>下载进度</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>状态 : </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>开始下载</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Firmware Download Manager</source>
        <translation>固件下载管理器</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CHalveryDlg</name>
    <message>
        <source>Virtual Memory </source>
        <translation>存储开关</translation>
    </message>
    <message>
        <source>Switch Manager</source>
        <translation>管理器</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 图像管理器</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>固件管理器</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>接口 :</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>串口 / RS232C</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>波特率 :</translation>
    </message>
    <message>
        <source>TCP Port :</source>
        <translation>TCP 端口 :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>数据位 :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>停止位 :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>校验 :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>流控制 :</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通信</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>未连接 USB 打印机！</translation>
    </message>
    <message>
        <source>About Halvery</source>
        <translation>关于 Halvery</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Halvery %1 (program %2)</source>
        <translation>Halvery %1（程序 %2）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Printing Density :</source>
        <translation>打印浓度 :</translation>
    </message>
    <message>
        <source>Printing Speed :</source>
        <translation>打印速度 :</translation>
    </message>
    <message>
        <source>Default Code Page :</source>
        <translation>默认代码页 :</translation>
    </message>
    <message>
        <source>Default Font Type :</source>
        <translation>默认字体 :</translation>
    </message>
    <message>
        <source>Printer Service :</source>
        <translation>打印模式 :</translation>
    </message>
    <message>
        <source>A font(12x24)</source>
        <translation>A 字体 (12x24)</translation>
    </message>
    <message>
        <source>B font(9x17)</source>
        <translation>B 字体 (9x17)</translation>
    </message>
    <message>
        <source>C font(9x24)</source>
        <translation>C 字体 (9x24)</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>小票</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Printer Configuration</source>
        <translation>打印机设置</translation>
    </message>
    <message>
        <source>Beep For Roll Paper End :</source>
        <translation>纸尽蜂鸣 :</translation>
    </message>
    <message>
        <source>Beep Mode For Low Battery Status :</source>
        <translation>电量低蜂鸣 :</translation>
    </message>
    <message>
        <source>Double Byte Character Mode :</source>
        <translation>双字节字符模式 :</translation>
    </message>
    <message>
        <source>Black Mark Sensor :</source>
        <translation>黑标传感器 :</translation>
    </message>
    <message>
        <source>Auto Power Off Time : </source>
        <translation>自动关机时间 : </translation>
    </message>
    <message>
        <source>(Not Connected) </source>
        <translation>(未连接) </translation>
    </message>
    <message>
        <source>Auto Power Saving Time :</source>
        <translation>自动节能时间 :</translation>
    </message>
    <message>
        <source>(Connected) </source>
        <translation>(已连接) </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(韩国 C-5601)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>后</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分钟</translation>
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
        <translation>二维条码</translation>
    </message>
    <message>
        <source>MSR Configuration</source>
        <translation>MSR 设置</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>MSR 触发 :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>串口设置</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>波特率 :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>数据位 :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>校验 :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>流控制 :</translation>
    </message>
    <message>
        <source>RF Interface Configuration</source>
        <translation>无线接口设置</translation>
    </message>
    <message>
        <source>Select RF Interface Type</source>
        <translation>选择无线接口类型</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>蓝牙接口设置</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption :</source>
        <translation>认证和加密 :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>连接模式 :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>PIN 码 :</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>打印机名称 :</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>启用蓝牙设置</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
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
        <translation>默认值</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>请输入 %1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>IC card mode</source>
        <translation>IC 卡模式</translation>
    </message>
    <message>
        <source>Only Encription MSR</source>
        <translation>仅加密 MSR</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>十六进制格式无效！</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>标记符值无效 (0x20~0x7F)</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>标记符长度超过 10（范围：1~10）</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CStatusProgressDlg</name>
    <message>
        <source>Get Status</source>
        <translation>读取状态</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步骤</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
