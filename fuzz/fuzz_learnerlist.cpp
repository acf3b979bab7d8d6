// The learner-list loader over any bytes, and the rule for new learners' names.
//
// List mode: every name read stands for a learner (the dialog's rule, but for the length an
// earlier version allowed), none twice, and the list written again as the dialog writes it
// reads back the same.
// Name mode: a name made from the input that the rule accepts is stored in the list, and
// names the results file, exactly as it was typed.

#include "fuzzcheck.h"
#include "logic/learners/learnerlist.h"

using learners::LearnerList;

namespace
{

QStringList savedAndRead(const QStringList& names)
{
    const auto text = fuzz::throughFile(LearnerList::writer(names).content());
    FUZZ_CHECK(text.has_value());
    return LearnerList::parse(*text);
}

void checkList(const QByteArray& bytes)
{
    const auto text = fuzz::fileText(bytes);
    if (!text)
        return;
    const QStringList names = LearnerList::parse(*text);
    for (qsizetype i = 0; i < names.size(); ++i) {
        FUZZ_CHECK(learners::listedNameUsable(names[i]));
        FUZZ_CHECK(names.indexOf(names[i]) == i);
    }
    FUZZ_CHECK(savedAndRead(names) == names);
}

void checkName(FuzzedDataProvider& in)
{
    const QString name = fuzz::someText(in, 8);
    if (!learners::learnerNameProblem(name).isEmpty())
        return;
    // A name the dialog takes is one the list keeps.
    FUZZ_CHECK(learners::listedNameUsable(name));
    // The name as the list file gives it back, and as the results file's name is spelt on
    // disk, must be the name the learner typed.
    FUZZ_CHECK(fuzz::throughFile(name) == name);
    FUZZ_CHECK(savedAndRead({ QStringLiteral("はなこ"), name })
        == QStringList({ QStringLiteral("はなこ"), name }));
    const QString file = learners::learnerResultsFileName(name);
    FUZZ_CHECK(!file.contains(u'/'));
    FUZZ_CHECK(file != learners::kLearnerListFile);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Inputs ending in an odd byte are names; a list file's last byte is LF (even).
    if (size > 0 && (data[size - 1] & 1)) {
        FuzzedDataProvider in(data, size - 1);
        checkName(in);
    } else {
        checkList(fuzz::bytesOf(data, size));
    }
    return 0;
}
