#pragma once
// The save backup and transfer through the backup server. For now only the install's identity:
// the app id that the backup server knows this install by.
#include <cstdint>
#include <string>

namespace Backup {

// Gives the install its backup app id when the save holds none (an empty text): a whole number
// from 1 to 999,999,999 drawn from the OS entropy source (the id is a credential for the save
// transfer, so it never comes from the game's seeded generator), written as nine digits with
// leading zeros and stored with SaveData::setAppID, in memory only (the next save writes it).
// Call after the save document has been loaded or created.
void initAppID();

// The nine-digit text of an app id number (1 to 999,999,999).
[[nodiscard]] std::string formatAppID(std::uint32_t id);

}  // namespace Backup
