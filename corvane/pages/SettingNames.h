// Names of Corvane's persisted connection settings, all in one section.
#pragma once

namespace corvane {

inline constexpr char kConnectSection[] = "Connect_Info";

namespace SettingNames {
inline constexpr char Ip[] = "IP";
inline constexpr char TcpPort[] = "TCP_PORT";
inline constexpr char ConnectMode[] = "CONNECT_MODE";
inline constexpr char UserId[] = "USER ID";
inline constexpr char UserPassword[] = "USER PASSWORD";
inline constexpr char SaveIdPassword[] = "SAVE ID_PASSWORD";
// The aging test's access code (typed as both user ID and password on the Connect page).
inline constexpr char ServiceCode[] = "SERVICE_CODE";
// Where the printer discovery sends its requests (a directed broadcast on a routed network).
inline constexpr char BroadcastAddress[] = "BROADCAST_ADDRESS";
} // namespace SettingNames

} // namespace corvane
