#pragma once
// What can still be read of a damaged journal, carried into a new one.
#include <sqlite3.h>

#include <filesystem>

namespace zav::journal {

// Copies every turn of the journal at `damaged` that can be read, with its keys, and the bound
// documents and the tests that can be read, into the empty, up-to-date journal `into`, then
// rebuilds its summaries. Row by row: a row that cannot be read or written is left out and the
// copy goes on after it. Returns the number of turns copied.
int SalvageJournal(const std::filesystem::path& damaged, sqlite3* into);

}  // namespace zav::journal
