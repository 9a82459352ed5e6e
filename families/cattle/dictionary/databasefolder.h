#pragma once
// Where Krave keeps its embedded databases: its program folder under the
// user's application data. The farm program opens the same files.

#include "platform/core/dataroot.h"

namespace krave {

inline constexpr core::DataRoot::UserBase kDatabaseFolderBase = core::DataRoot::UserBase::AppData;
inline constexpr char kDatabaseFolder[] = "Tolvenk/Dravena";

} // namespace krave
