// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a result file, and as a CSV table. A file read is written
// back and read again to the same record, and its re-check gives a verdict
// for every task without throwing; a file refused says why. Any table
// written as CSV reads back to itself.

#include "engine/results.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    using namespace engine::results;
    try {
        const ResultRecord record = ReadResultFile(bytes);
        Require(record.tasks.size() == record.kinds.size());
        Require(ReadResultFile(WriteResultFile(record)) == record);
        const Rechecked again = Recheck(record, engine::practice::Windows1251());
        Require(again.right.size() == record.kinds.size());
        Require(again.rightCount >= 0 && again.rightCount <= static_cast<int>(again.right.size()));
    } catch (const ResultFileError& error) {
        Require(error.line >= 0);
    }

    // The bytes as a table: whatever it reads as, written and read again,
    // is that table (a last empty row of one empty cell aside, which CSV
    // cannot tell from no row).
    std::vector<std::vector<std::string>> table = ReadCsv(bytes);
    std::erase_if(table, [](const std::vector<std::string>& row) { return row.size() == 1 && row[0].empty(); });
    std::vector<std::vector<std::string>> back = ReadCsv(WriteCsv(table));
    std::erase_if(back, [](const std::vector<std::string>& row) { return row.size() == 1 && row[0].empty(); });
    Require(back == table);
    return 0;
}
