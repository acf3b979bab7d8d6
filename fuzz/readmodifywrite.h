#pragma once

// The read-modify-write property of the program folder's shared files, for the fuzz target
// fuzz_readmodifywrite and for the test tests/app/tst_readmodifywrite: a program folder with
// a learner list, the shared results file, two learners' results files and the settings
// file, one of them holding any bytes; one change as the screens make it (store a run, name
// the latest record, add a learner, remove a learner, change an option); then every file is
// read again. Nothing that was readable before may be lost: a file that could be read whole
// keeps everything it held, plus or minus exactly this change; a file that could not be read
// whole is left byte for byte as it was (only removing a learner removes that learner's
// results file, whatever it holds). Needs Qt Core and the program's libraries only.
//
// Two more changes are the replace step of the files the teacher keeps, the CSV table and the
// PDF worksheet (textfile::writeAtomically, as both writers end): the new file is written over
// an earlier one that holds any bytes, with the disk full at any point (the process's file
// size limit). The file is then either the new one, whole, when the disk had room for it, or
// the earlier one byte for byte (or still missing) when it had not; no temporary file is left
// and no other file changes.

#include "logic/app/folders.h"
#include "logic/app/settingsfile.h"
#include "logic/app/sharedstate.h"
#include "logic/learners/learnerupdates.h"
#include "logic/records/csvexport.h"
#include "logic/records/resultsupdates.h"
#include "logic/textfile/codepage.h"
#include "logic/textfile/reader.h"

#include "filesizelimit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <limits>
#include <sys/resource.h>

namespace rmw
{

inline const QString kTaro = QStringLiteral("たろう");
inline const QString kHanako = QStringLiteral("はなこ");
inline const QString kJiro = QStringLiteral("じろう");

// The files of the folder, by name, and what each holds before the change when it is not
// fuzzed.
inline QMap<QString, QByteArray> defaultFiles()
{
    const auto cp932 = [](const QString& text) { return textfile::encode(text).value(); };
    return {
        { learners::kLearnerListFile, cp932(QStringLiteral(" 2 \r\nたろう\r\nはなこ\r\n")) },
        { records::kSharedResultsFile,
            cp932(QStringLiteral(
                "2\r\n\"\"\r\n\"26/12/19\"\r\n\"１年\"\r\n\"よむ,1かず\"\r\n\"90点\"\r\n"
                "\"ゆき\"\r\n\"26/12/20\"\r\n\"２年\"\r\n\"かく,2ようび\"\r\n\"100点\"\r\n")) },
        { learners::learnerResultsFileName(kTaro),
            cp932(QStringLiteral("1\r\n\"たろう\"\r\n\"26/12/"
                                 "20\"\r\n\"１年\"\r\n\"よむ,3しぜん\"\r\n\"70点\"\r\n")) },
        { learners::learnerResultsFileName(kHanako), cp932(QStringLiteral(" 0 \r\n")) },
        { app::kSettingsFileName,
            cp932(QStringLiteral("\"app_path\",\"ＭＳ ゴシック\",#FALSE#,#FALSE#\r\n")) },
    };
}

inline QByteArray bytesAt(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

inline records::ResultsRead resultsOf(const QByteArray& bytes)
{
    if (bytes == "<missing>")
        return {};
    const auto text = textfile::decode(bytes);
    if (!text)
        return { records::ResultsState::Unreadable, {}, false, false, false };
    return records::ResultsFile::parse(*text);
}

inline learners::LearnersRead listOf(const QByteArray& bytes)
{
    if (bytes == "<missing>")
        return {};
    const auto text = textfile::decode(bytes);
    if (!text)
        return { learners::ListState::Unreadable, {}, false };
    return learners::LearnerList::inspect(*text);
}

inline std::optional<app::Settings> settingsOf(const QByteArray& bytes)
{
    const auto text = textfile::decode(bytes);
    return text ? app::parseSettings(*text) : std::nullopt;
}

// Writes every file of `files` into `folder`, by name; whether all were written whole.
inline bool writeFiles(const QDir& folder, const QMap<QString, QByteArray>& files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile file(folder.filePath(it.key()));
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

// The replace step of the CSV table (`csv`) or the PDF worksheet: `earlier` is what the file
// held before (nothing: there was none), `fuzzed` the program folder's file that holds the
// rest of the input, `detail` the room on the disk (255: no limit).
inline QString checkReplace(bool csv, const QString& fuzzed, const QByteArray& earlier, int detail)
{
    QMap<QString, QByteArray> files = defaultFiles();
    files[fuzzed] = earlier;
    QTemporaryDir dir;
    if (!dir.isValid())
        return QString();
    const QDir folder(dir.path());
    if (!writeFiles(folder, files))
        return QString();
    // The class's table as the records read back, or a PDF's bytes around the input.
    QByteArray made;
    if (csv) {
        QList<records::LearnerResults> tables;
        for (const QString& learner : { QString(), kTaro, kHanako }) {
            const QString name = learner.isEmpty() ? records::kSharedResultsFile
                                                   : learners::learnerResultsFileName(learner);
            tables << records::LearnerResults { learner, resultsOf(files[name]).records };
        }
        made = records::recordsCsv(tables);
    } else {
        made = QByteArray("%PDF-1.4\n") + earlier + QByteArray("\n%%EOF\n");
    }
    const QString kept
        = csv ? QStringLiteral("クラスのせいせき.csv") : QStringLiteral("プリント.pdf");
    const QString path = folder.filePath(kept);
    const bool hadOne = !earlier.isEmpty();
    if (hadOne && !writeFiles(folder, { { kept, earlier } }))
        return QString();
    const qint64 room = detail == 255 ? std::numeric_limits<qint64>::max() : qint64(detail) * 16;
    textfile::SaveResult result;
    {
        const testing::FileSizeLimit full(detail == 255 ? RLIM_INFINITY : rlim_t(room));
        result = textfile::writeAtomically(path, made);
    }
    const bool fits = made.size() <= room;
    if (result.ok() != fits)
        return fits ? QStringLiteral("%1 was not written though the disk had room").arg(kept)
                    : QStringLiteral("%1 was reported written on a full disk").arg(kept);
    const QByteArray now = bytesAt(path);
    if (result.ok() && now != made)
        return QStringLiteral("%1 is not the whole new file").arg(kept);
    if (!result.ok() && now != (hadOne ? earlier : QByteArray("<missing>")))
        return QStringLiteral("%1 changed though it was not written").arg(kept);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        if (bytesAt(folder.filePath(it.key())) != it.value())
            return QStringLiteral("%1 changed").arg(it.key());
    const QStringList left = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    const qsizetype expected = files.size() + ((hadOne || result.ok()) ? 1 : 0);
    if (left.size() != expected)
        return QStringLiteral("a temporary file was left: %1").arg(left.join(u' '));
    return QString();
}

// The changes an input can choose: the six of the screens, then the CSV and the PDF replace.
inline constexpr int kChanges = 8;

// Checks one input: byte 0 chooses the change, byte 1 the file that holds the rest of the
// input, byte 2 a detail of the change. Returns what went wrong, or an empty text.
inline QString check(const QByteArray& input)
{
    if (input.size() < 3)
        return QString();
    const int op = quint8(input[0]) % kChanges;
    QMap<QString, QByteArray> files = defaultFiles();
    const QStringList names = files.keys();
    const QString fuzzed = names[quint8(input[1]) % names.size()];
    const int detail = quint8(input[2]);
    if (op >= 6)
        return checkReplace(op == 6, fuzzed, input.mid(3), detail);
    files[fuzzed] = input.mid(3);

    QTemporaryDir dir;
    if (!dir.isValid())
        return QString(); // no room for the folder: nothing to check
    const QDir folder(dir.path());
    if (!writeFiles(folder, files))
        return QString();
    const auto path = [&folder](const QString& name) { return folder.filePath(name); };
    const QString shared = records::kSharedResultsFile;
    const QString taroFile = learners::learnerResultsFileName(kTaro);
    const QString hanakoFile = learners::learnerResultsFileName(kHanako);
    const QString jiroFile = learners::learnerResultsFileName(kJiro);

    // The change. `expected` is what each results file must hold afterwards when the change
    // was written; `changedFiles` the files the change may write or remove.
    const records::ResultRecord run { kTaro, QStringLiteral("26/12/21"), QStringLiteral("１年"),
        QStringLiteral("よむ,4からだ"), QStringLiteral("80点") };
    QStringList changedFiles;
    QMap<QString, QList<records::ResultRecord>> expected;
    textfile::UpdateResult result;
    learners::LearnerChange listChange;
    QString learner;
    app::SharedState state;
    state.save_path = app::kAppPath;
    state.font_name = QStringLiteral("ＭＳ 明朝");
    state.font_bold = true;
    app::Folders folders(dir.path());
    switch (op) {
    case 0:
    case 1: {
        const QString target = op == 0 ? shared : taroFile;
        result = records::appendRun(path(target), run);
        changedFiles << target;
        expected[target] = resultsOf(files[target]).records + QList<records::ResultRecord> { run };
        break;
    }
    case 2: {
        const records::ResultsRead before = resultsOf(files[shared]);
        const int index = detail % 3;
        const records::ResultRecord shown
            = index < before.records.size() ? before.records[index] : records::ResultRecord {};
        result = records::changeRecord(path(shared), index, shown, kJiro, QStringLiteral("３年"));
        changedFiles << shared;
        QList<records::ResultRecord> after = before.records;
        if (index < after.size()) {
            after[index].name = kJiro;
            after[index].grade = QStringLiteral("３年");
        }
        expected[shared] = after;
        break;
    }
    case 3:
        learner = detail & 1 ? kTaro : kJiro;
        listChange = learners::addLearner(dir.path(), learner);
        result = listChange.list;
        changedFiles << learners::kLearnerListFile << learners::learnerResultsFileName(learner);
        break;
    case 4:
        learner = detail & 1 ? kHanako : kTaro;
        listChange = learners::removeLearners(dir.path(), { learner });
        result = listChange.list;
        changedFiles << learners::kLearnerListFile << learners::learnerResultsFileName(learner);
        break;
    default:
        result = detail & 1
            ? app::store_font(state, folders)
            : app::store_save_location(state, folders, QStringLiteral("/srv/かんじ"));
        changedFiles << app::kSettingsFileName;
        break;
    }
    const bool written = result.status == textfile::UpdateStatus::Written;

    // Every file that the change could not touch is as it was.
    QStringList after = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        if (!changedFiles.contains(name) && bytesAt(path(name)) != files[name])
            return QStringLiteral("%1 changed").arg(name);
    }
    for (const QString& name : after) {
        if (!names.contains(name) && !changedFiles.contains(name))
            return QStringLiteral("%1 appeared").arg(name);
    }

    // The results files the change wrote.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QByteArray now = bytesAt(path(it.key()));
        const records::ResultsRead before = resultsOf(files[it.key()]);
        if (!written) {
            if (now != files[it.key()])
                return QStringLiteral("%1 changed by a change that did not go through")
                    .arg(it.key());
            continue;
        }
        if (!before.writable())
            return QStringLiteral("%1 was written over though it could not be read whole")
                .arg(it.key());
        const records::ResultsRead read = resultsOf(now);
        if (!read.writable() || read.state != records::ResultsState::Read)
            return QStringLiteral("%1 does not read whole after the change").arg(it.key());
        // Fields come back as the file form keeps them (a double quote as ”).
        const QList<records::ResultRecord> wanted = resultsOf(
            textfile::encode(records::ResultsFile::writer(it.value()).content()).value())
                                                        .records;
        if (read.records != wanted)
            return QStringLiteral("%1 lost or changed records").arg(it.key());
    }

    // The learner list and the learner's results file.
    if (op == 3 || op == 4) {
        const learners::LearnersRead before = listOf(files[learners::kLearnerListFile]);
        const QByteArray listNow = bytesAt(path(learners::kLearnerListFile));
        const QString resultsName = learners::learnerResultsFileName(learner);
        const QByteArray resultsBefore
            = files.contains(resultsName) ? files[resultsName] : QByteArray("<missing>");
        const QByteArray resultsNow = bytesAt(path(resultsName));
        if (!written) {
            if (listNow != files[learners::kLearnerListFile])
                return QStringLiteral("the list changed by a change that did not go through");
            if (resultsNow != resultsBefore)
                return QStringLiteral("%1 changed by a change that did not go through")
                    .arg(resultsName);
        } else {
            if (!before.writable())
                return QStringLiteral(
                    "the list was written over though it could not be read whole");
            const learners::LearnersRead now = listOf(listNow);
            QStringList wanted = before.names;
            if (op == 3)
                wanted << learner;
            else
                wanted.removeAll(learner);
            if (!now.writable() || now.names != wanted)
                return QStringLiteral("the list lost or changed names");
            if (op == 3 && resultsNow != resultsBefore
                && !(resultsBefore == "<missing>" && resultsNow == " 0 \r\n"))
                return QStringLiteral("%1 was written over").arg(resultsName);
            if (op == 4 && resultsNow != "<missing>")
                return QStringLiteral("%1 stayed after its learner was removed").arg(resultsName);
        }
        if (jiroFile != resultsName && bytesAt(path(jiroFile)) != "<missing>")
            return QStringLiteral("%1 appeared").arg(jiroFile);
    }

    // The settings file: only the changed option changes.
    if (op == 5) {
        const auto before = settingsOf(files[app::kSettingsFileName]);
        const auto now = settingsOf(bytesAt(path(app::kSettingsFileName)));
        if (!written) {
            // Refused only when the file holds a value that the file form cannot write back
            // (a line break inside quotes); then it stays as it was.
            if (bytesAt(path(app::kSettingsFileName)) != files[app::kSettingsFileName])
                return QStringLiteral(
                    "the settings file changed by a change that did not go through");
            return QString();
        }
        if (!now)
            return QStringLiteral("the settings file does not read after the change");
        app::Settings wanted = before.value_or(
            app::Settings { state.save_path, state.font_name, state.font_bold, state.font_italic });
        if (detail & 1) {
            wanted.font_name = state.font_name;
            wanted.font_bold = state.font_bold;
            wanted.font_italic = state.font_italic;
        } else {
            wanted.save_path = QStringLiteral("/srv/かんじ");
        }
        if (now->save_path != wanted.save_path || now->font_name != wanted.font_name
            || now->font_bold != wanted.font_bold || now->font_italic != wanted.font_italic)
            return QStringLiteral("the settings file lost an option that was not changed");
    }
    return QString();
}

} // namespace rmw
