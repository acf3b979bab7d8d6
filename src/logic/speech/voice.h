#pragma once

#include <QString>
#include <QStringList>

namespace speech
{

// The speech engine, its dictionary and its voice: the `open_jtalk` command, the NAIST
// Japanese dictionary compiled for it, and the HTS voice NITECH-JP-ATR503-M001.
struct Voice {
    QString command;
    QString dictionary; // a folder holding sys.dic
    QString voiceFile; // a .htsvoice file
    // All three found.
    bool complete() const;
    // What names this voice in the cache: the three paths and the voice file's size and time,
    // so that a changed voice makes its sentences anew.
    QString identity() const;
};

// Where Debian installs them.
inline const QString kDebianDictionary = QStringLiteral("/var/lib/mecab/dic/open-jtalk/naist-jdic");
inline const QString kDebianVoice
    = QStringLiteral("/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice");

// The first `open_jtalk` in `commandFolders` (the PATH when empty), the first of
// `dictionaries` that holds sys.dic and the first of `voiceFiles` that is a readable file;
// an empty path for each that is not found.
Voice findVoice(const QStringList& commandFolders, const QStringList& dictionaries,
    const QStringList& voiceFiles);
// The voice installed by the Debian packages open-jtalk, open-jtalk-mecab-naist-jdic and
// hts-voice-nitech-jp-atr503-m001.
Voice installedVoice();

// The user's cache folder for spoken sentences ($XDG_CACHE_HOME/mojipiyo/speech).
QString defaultCacheFolder();

// The voice's credit, in lines, for the program's credit: it is given under CC BY 3.0.
QStringList voiceCredit();

} // namespace speech
