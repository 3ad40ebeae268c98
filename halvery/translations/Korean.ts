<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Halvery</source>
        <translation>Halvery 정보(&amp;A)</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Halvery. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * 메뉴를 선택하십시오<byte value="xd"/>
 Halvery 프로그램입니다. 통신 설정과 코드 페이지를 변경하고 NV 이미지를 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>Halvery for PC V2.2.3</source>
        <translation>PC용 Halvery V2.2.3</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>인쇄 농도</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - 미국, 표준 유럽</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>가타카나</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - 다국어</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - 포르투갈어</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - 캐나다 프랑스어</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - 북유럽어</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - 라틴 1</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - 키릴 문자 2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - 라틴 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - 유로</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - 히브리어 DOS 코드</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - 아랍어</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>태국어 문자 코드 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - 그리스어</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - 터키어</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - 발트어</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>페르시아어</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - 키릴 문자</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - 그리스어</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - 발트어</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>태국어 문자 코드 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>예약됨</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - 히브리어 새 코드</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>태국어 문자 코드 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>태국어 문자 코드 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - 키릴 문자</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - 터키어</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - 그리스어</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>태국어 문자 코드 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - 아랍어</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - 베트남어</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>크메르어</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - 라틴 2</translation>
    </message>
    <message>
        <source>Track 1/2 read mode command</source>
        <translation>트랙 1/2 읽기, 명령</translation>
    </message>
    <message>
        <source>Track 2/3 read mode command</source>
        <translation>트랙 2/3 읽기, 명령</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>트랙 1 읽기, 자동 트리거</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>트랙 2 읽기, 자동 트리거</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>트랙 1/2 읽기, 자동 트리거</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>트랙 3 읽기, 자동 트리거</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>트랙 2/3 읽기, 자동 트리거</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>MSR 트리거 사용 안 함</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>트랙 1/2/3 읽기, 명령</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>트랙 1/2/3 읽기, 자동 트리거</translation>
    </message>
    <message>
        <source>font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>모두 사용 안 함</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>블루투스</translation>
    </message>
    <message>
        <source>WLAN</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>잘못된 값입니다!</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>메모리 스위치 설정을 저장하지 못했습니다!<byte value="xd"/>
프린터 상태를 확인하십시오.</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>메모리 스위치 설정을 적용했습니다! <byte value="xd"/>
프린터 전원을 껐다가 다시 켜십시오.</translation>
    </message>
    <message>
        <source>If you choose more than 2 types of 2D barcodes,<byte value="xd"/>
 it may take longer to boot the printer.</source>
        <translation>2D 바코드를 세 종류 이상 선택하면<byte value="xd"/>
 프린터 부팅 시간이 길어질 수 있습니다.</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>다운로드가 중단되었습니다...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>선택한 NV 이미지 인쇄 중...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>모든 NV 이미지 인쇄 중...</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>포트를 열지 못했습니다!</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>프린터 모델이 일치하지 않습니다!</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>프린터 버전을 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>NV 이미지 주소를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>선택한 NV 이미지 삭제 중...</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> 데이터를 전송하지 못했습니다!<byte value="xd"/>
프린터를 확인하십시오.</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> 지원되지 않는 작업입니다!</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>모든 NV 이미지 삭제 중...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> 다운로드 중...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>다운로드 마무리 중...</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>상태 읽기</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>상태 쓰기</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>공장 초기값으로 설정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>코드 페이지를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>MSR 모드를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>스위치 1을 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>스위치 2를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>스위치 3을 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>스위치 5를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>스위치 6을 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>스위치 7을 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read SW51 data!</source>
        <translation>스위치 51을 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>인터페이스 스위치 1을 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>인터페이스 스위치 2를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>인터페이스 스위치 3을 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>인터페이스 스위치 4를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>트랙 1의 센티널 코드를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>트랙 2의 센티널 코드를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>트랙 3의 센티널 코드를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>트랙 1의 센티널 문자를 설정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>트랙 2의 센티널 문자를 설정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>트랙 3의 센티널 문자를 설정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>블루투스 연결 모드를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>블루투스 장치 이름을 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>블루투스 PIN 코드를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>블루투스 암호화 정보를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>메모리 스위치 1을 전송하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>메모리 스위치 2를 전송하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>메모리 스위치 3을 전송하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>메모리 스위치 5를 전송하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>메모리 스위치 6을 전송하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>메모리 스위치 7을 전송하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>메모리 스위치 8을 전송하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>설정 모드를 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>블루투스 정보를 설정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to set RF Interface!</source>
        <translation>RF 인터페이스를 설정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>설정 모드를 종료하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>시리얼 정보를 설정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>완료되었습니다.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (예: &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: &quot;0A 1F 10 4C&quot;)</source>
        <translation>16진수 (예: &quot;0A 1F 10 4C&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>메모리 스위치 관리자</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 이미지 관리자</translation>
    </message>
    <message>
        <source>You do not have permission to use %1. Ask your administrator to add your user to the &quot;%2&quot; group, then log out and in again.</source>
        <translation>%1을(를) 사용할 권한이 없습니다. 관리자에게 사용자를 &quot;%2&quot; 그룹에 추가해 달라고 요청한 후 로그아웃했다가 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program and try again.</source>
        <translation>다른 프로그램이 %1을(를) 사용 중입니다. 그 프로그램을 닫고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 does not exist. Check the cable and the port name.</source>
        <translation>%1이(가) 없습니다. 케이블과 포트 이름을 확인하십시오.</translation>
    </message>
    <message>
        <source>Fixed pauses (compatibility)</source>
        <translation>고정 대기 시간 (호환)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>내보내기…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>가져오기…</translation>
    </message>
    <message>
        <source>Switch profile(*.json)|*.json||</source>
        <translation>스위치 프로필(*.json)|*.json||</translation>
    </message>
    <message>
        <source>%1 was not imported: the field %2 is unknown or its value is refused.</source>
        <translation>%1을(를) 가져오지 않았습니다: 필드 %2을(를) 알 수 없거나 값이 허용되지 않습니다.</translation>
    </message>
    <message>
        <source>%1 is not a switch profile that can be read.</source>
        <translation>%1은(는) 읽을 수 있는 스위치 프로필이 아닙니다.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1을(를) 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to read RF interface!</source>
        <translation>RF 인터페이스를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>As printed</source>
        <translation>인쇄 모양</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>로고</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
</context>
<context>
    <name>halvery::CAddressCodeDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 이미지 관리자</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>주소 코드 : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>이미 사용 중인 주소입니다!</translation>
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
        <translation>NV 이미지 관리자</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>이미지 파일을 불러오지 못했습니다!</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>NV 이미지 영역이 부족합니다!</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>BMP 파일이 선택되지 않았습니다.</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>선택한 이미지를 모두 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>주소를 선택하십시오!</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>이미지 다운로드를 취소했습니다.</translation>
    </message>
    <message>
        <source>Saving print files are finished.</source>
        <translation>인쇄 파일을 저장했습니다.</translation>
    </message>
    <message>
        <source>Failed to write the print file!</source>
        <translation>인쇄 파일을 쓰지 못했습니다!</translation>
    </message>
    <message>
        <source>The image list holds at most %1 pictures.</source>
        <translation>이미지 목록에는 최대 %1개의 이미지만 넣을 수 있습니다.</translation>
    </message>
    <message>
        <source>No free address code is left for the next picture.</source>
        <translation>다음 이미지에 사용할 빈 주소 코드가 없습니다.</translation>
    </message>
    <message>
        <source>The picture is too large for one NV image.</source>
        <translation>이미지가 너무 커서 하나의 NV 이미지에 담을 수 없습니다.</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;이미지: %1/%2 - 메모리: %3/%4 (바이트)&gt;</translation>
    </message>
    <message>
        <source>Image list</source>
        <translation>이미지 목록</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>이미지 추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>자동 주소 지정</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>밝기 </translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>NV 이미지 목록</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>모두 인쇄</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 바이트</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>이미지 파일 (*.bmp)</translation>
    </message>
    <message>
        <source>Print Files(*.prn)</source>
        <translation>인쇄 파일 (*.prn)</translation>
    </message>
</context>
<context>
    <name>halvery::CNvProgressDlg</name>
    <message>
        <source>Progressing...</source>
        <translation>진행 중...</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 이미지 관리자</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CAdvancedMsrDlg</name>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>MSR 고급 설정</translation>
    </message>
    <message>
        <source>Sentinel</source>
        <translation>센티널</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>고정 센티널</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>사용자 센티널</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>트랙%1 시작 코드</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>트랙%1 끝 코드</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (예: &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CFirmwareDlg</name>
    <message>
        <source>Download progress</source>
        <translation>다운로드 진행률</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>상태 : </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>다운로드 시작</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Firmware Download Manager</source>
        <translation>펌웨어 다운로드 관리자</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CHalveryDlg</name>
    <message>
        <source>Virtual Memory </source>
        <translation>메모리 스위치 </translation>
    </message>
    <message>
        <source>Switch Manager</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV 이미지 관리자</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>펌웨어 관리자</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>인터페이스 :</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>시리얼 / RS232C</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>전송 속도 :</translation>
    </message>
    <message>
        <source>TCP Port :</source>
        <translation>TCP 포트 :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>데이터 비트 :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>정지 비트 :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>패리티 :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>흐름 제어 :</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>통신</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>홀수</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>짝수</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>USB 프린터가 연결되지 않았습니다!</translation>
    </message>
    <message>
        <source>About Halvery</source>
        <translation>Halvery 정보</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Halvery %1 (program %2)</source>
        <translation>Halvery %1 (프로그램 %2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CIpAddressCtrl</name>
    <message>
        <source>Octet %1</source>
        <translation>옥텟 %1</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CMemorySwitchDlg</name>
    <message>
        <source>General Configuration</source>
        <translation>일반 설정</translation>
    </message>
    <message>
        <source>Printing Density :</source>
        <translation>인쇄 농도 :</translation>
    </message>
    <message>
        <source>Printing Speed :</source>
        <translation>인쇄 속도 :</translation>
    </message>
    <message>
        <source>Default Code Page :</source>
        <translation>기본 코드 페이지 :</translation>
    </message>
    <message>
        <source>Default Font Type :</source>
        <translation>기본 글꼴 :</translation>
    </message>
    <message>
        <source>Printer Service :</source>
        <translation>프린터 용도 :</translation>
    </message>
    <message>
        <source>A font(12x24)</source>
        <translation>A 글꼴 (12x24)</translation>
    </message>
    <message>
        <source>B font(9x17)</source>
        <translation>B 글꼴 (9x17)</translation>
    </message>
    <message>
        <source>C font(9x24)</source>
        <translation>C 글꼴 (9x24)</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>영수증</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Printer Configuration</source>
        <translation>프린터 설정</translation>
    </message>
    <message>
        <source>Beep For Roll Paper End :</source>
        <translation>용지 없음 경고음 :</translation>
    </message>
    <message>
        <source>Beep Mode For Low Battery Status :</source>
        <translation>배터리 부족 경고음 :</translation>
    </message>
    <message>
        <source>Double Byte Character Mode :</source>
        <translation>2바이트 문자 모드 :</translation>
    </message>
    <message>
        <source>Black Mark Sensor :</source>
        <translation>블랙 마크 센서 :</translation>
    </message>
    <message>
        <source>Auto Power Off Time : </source>
        <translation>자동 전원 끄기 : </translation>
    </message>
    <message>
        <source>(Not Connected) </source>
        <translation>(연결 안 됨) </translation>
    </message>
    <message>
        <source>Auto Power Saving Time :</source>
        <translation>자동 절전 시간 :</translation>
    </message>
    <message>
        <source>(Connected) </source>
        <translation>(연결됨) </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(한국 C-5601)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>앞</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>뒤</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>(1~90 ex&gt; 30)</source>
        <translation>(1~90, 예: 30)</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>초</translation>
    </message>
    <message>
        <source>(10~255 ex&gt; 100)</source>
        <translation>(10~255, 예: 100)</translation>
    </message>
    <message>
        <source>Two-Dimensional Barcode</source>
        <translation>2차원 바코드</translation>
    </message>
    <message>
        <source>MSR Configuration</source>
        <translation>MSR 설정</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>MSR 트리거 :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>시리얼 인터페이스 설정</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>전송 속도 :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>데이터 비트 :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>패리티 :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>흐름 제어 :</translation>
    </message>
    <message>
        <source>RF Interface Configuration</source>
        <translation>RF 인터페이스 설정</translation>
    </message>
    <message>
        <source>Select RF Interface Type</source>
        <translation>RF 인터페이스 종류 선택</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>블루투스 인터페이스 설정</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption :</source>
        <translation>인증 및 암호화 :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>연결 모드 :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>PIN 코드 :</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>프린터 이름 :</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>블루투스 설정 사용</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>모드 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>모드 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>모드 3</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1에서 %2 사이의 정수를 입력하십시오.</translation>
    </message>
    <message>
        <source>IC card mode</source>
        <translation>IC 카드 모드</translation>
    </message>
    <message>
        <source>Only Encription MSR</source>
        <translation>암호화 MSR만</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>홀수</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>짝수</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>16진수 형식이 잘못되었습니다!</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>잘못된 센티널 값 (0x20~0x7F)</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>센티널 길이가 10을 넘습니다 (범위: 1~10)</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CStatusProgressDlg</name>
    <message>
        <source>Get Status</source>
        <translation>상태 읽기</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
</TS>
