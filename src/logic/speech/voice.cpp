/*
 * Finds the parts that speech is made with and sums them up as a key for the cache. findVoice
 * fills the three paths independently, so its result may be partial, and complete() tells such a
 * result from a usable one.
 */
#include "logic/speech/voice.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace speech
{

bool Voice::complete() const
{
    return !command.isEmpty() && !dictionary.isEmpty() && !voiceFile.isEmpty();
}

QString Voice::identity() const
{
    // Size and time are read from the disk on each call, so a voice file replaced under the same
    // path changes the result. The command and the dictionary count by path only.
    const QFileInfo voice(voiceFile);
    return QStringList { command, dictionary, voiceFile, QString::number(voice.size()),
        QString::number(voice.lastModified().toMSecsSinceEpoch()) }
        .join(u'|');
}

Voice findVoice(const QStringList& commandFolders, const QStringList& dictionaries,
    const QStringList& voiceFiles)
{
    Voice voice;
    voice.command = QStandardPaths::findExecutable(QStringLiteral("open_jtalk"), commandFolders);
    for (const QString& folder : dictionaries)
        if (QFileInfo(QDir(folder).filePath(QStringLiteral("sys.dic"))).isReadable()) {
            // Keeps the folder, not the path of sys.dic, and stops so that earlier entries win.
            voice.dictionary = folder;
            break;
        }
    // isFile() is needed because a folder can be readable too.
    for (const QString& file : voiceFiles)
        if (const QFileInfo info(file); info.isFile() && info.isReadable()) {
            voice.voiceFile = file;
            break;
        }
    return voice;
}

Voice installedVoice()
{
    return findVoice({}, { kDebianDictionary }, { kDebianVoice });
}

QString defaultCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/mojipiyo/speech");
}

QStringList voiceCredit()
{
    return { QStringLiteral("こえ：HTS Voice \"NITECH-JP-ATR503-M001\""),
        QStringLiteral("© 2003-2012 Nagoya Institute of Technology, "
                       "2003-2008 Tokyo Institute of Technology"),
        QStringLiteral("CC BY 3.0 (https://creativecommons.org/licenses/by/3.0/)") };
}

} // namespace speech
