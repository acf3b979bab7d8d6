// The results-file loader over any bytes. What it reads is at most 100 records; written
// again as the records screen writes it and read back, every record comes back, and a field
// comes back unchanged unless it held a character that the file form cannot hold.

#include "fuzzcheck.h"
#include "logic/records/resultsfile.h"

using records::ResultRecord;
using records::ResultsFile;
using records::ResultsState;

namespace
{

QList<ResultRecord> savedAndRead(const QList<ResultRecord>& records)
{
    const auto text = fuzz::throughFile(ResultsFile::writer(records).content());
    FUZZ_CHECK(text.has_value()); // the writer makes every field storable
    const auto read = ResultsFile::parse(*text);
    FUZZ_CHECK(read.state == ResultsState::Read);
    FUZZ_CHECK(!read.overfull && !read.truncated);
    return read.records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto text = fuzz::fileText(fuzz::bytesOf(data, size));
    if (!text)
        return 0;
    const auto read = ResultsFile::parse(*text);
    FUZZ_CHECK(read.records.size() <= records::kMaxRecords);
    if (read.state != ResultsState::Read) {
        FUZZ_CHECK(read.records.isEmpty());
        return 0;
    }
    const QList<ResultRecord> once = savedAndRead(read.records);
    FUZZ_CHECK(once.size() == read.records.size());
    for (qsizetype i = 0; i < once.size(); ++i)
        for (int column = 1; column <= ResultRecord::kFields; ++column) {
            const QString before = read.records[i].field(column);
            // Only a double quote (inside an unquoted field) or a line break (inside a quoted
            // field left open) has to be changed to be written.
            if (!before.contains(u'"') && !before.contains(u'\r') && !before.contains(u'\n'))
                FUZZ_CHECK(once[i].field(column) == before);
        }
    // What was written once is written the same way again.
    FUZZ_CHECK(savedAndRead(once) == once);
    return 0;
}
