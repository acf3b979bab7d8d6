#include "logic/app/folders.h"
#include "logic/app/listingahead.h"
#include "logic/app/programfolder.h"
#include "logic/app/sharedstate.h"
#include "logic/history/recording.h"
#include "program/startup.h"
#include "program/warmups.h"
#include "screens/records/recordswarmup.h"
#include "services/screennames.h"
#include "ui/application.h"
#include "ui/firstpaint.h"
#include "ui/fonts.h"
#include "ui/qtplatform.h"
#include "ui/svgpicture.h"
#include "ui/warmup.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

static bool haveDisplay()
{
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" }) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

// The program's folder for an executable in `executableFolder` (made, and given the shipped
// files it lacks, as needed).
static QString programFolderBeside(const QString& executableFolder)
{
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/mojipiyo");
    // The shipped files: beside the program in its build tree, or those of its installation,
    // which are kept apart from every user's files (also when installed into ~/.local).
    const QStringList shipped { QDir(executableFolder).filePath(QStringLiteral("data")),
        QDir(executableFolder).filePath(QStringLiteral("../share/mojipiyo-shipped")),
        QStringLiteral(MOJIPIYO_INSTALL_DATA_DIR) };
    return app::chooseProgramFolder(executableFolder, userFolder, shipped);
}

int main(int argc, char* argv[])
{
    if (!haveDisplay()) {
        std::fprintf(stderr,
            "mojipiyo: no display to show its windows on. Start it from a desktop "
            "session, or set DISPLAY (for example under Xvfb), or set "
            "QT_QPA_PLATFORM=offscreen.\n");
        return 1;
    }
    // The program's folder is found before Qt sets itself up, and the sets of the folder that
    // the cover lists first are read meanwhile on a thread of their own: a folder of ten
    // thousand sets takes as long as Qt's set-up. (Where the system does not tell where the
    // executable is, Qt's application object is asked, and the cover reads its folder itself.)
    QString programFolder;
    app::ListingAhead firstSetNames;
    if (const QString executableFolder = app::runningExecutableFolder();
        !executableFolder.isEmpty()) {
        programFolder = programFolderBeside(executableFolder);
        app::readFirstSetNamesAhead(firstSetNames, programFolder);
    }
    QApplication application(argc, argv);
    ui::setUpApplication();
    // One icon for every window, rendered once.
    QApplication::setWindowIcon(ui::svgIcon(QStringLiteral(":/mojipiyo/icon.svg"), { 32, 64 }));
    if (programFolder.isEmpty())
        programFolder = programFolderBeside(QCoreApplication::applicationDirPath());

    ui::QtPlatform platform;
    app::SharedState state;
    app::Folders folders(programFolder);
    // Stores the answers of the runs in the learners' histories on a thread of its own; going,
    // it waits for what it was given.
    history::Recorder recorder;
    app::Environment env { state, platform.platform(), folders, &firstSetNames, &recorder };
    app::defineScreens(env);
    // Qt Multimedia opens in the background once the cover is on the screen.
    platform.sound().prepareAfterFirstPaint({ folders.inProgram(QStringLiteral("seikai.wav")),
        folders.inProgram(QStringLiteral("matigai.wav")) });
    // Once the cover is up: the quizzes' fonts and glyphs are prepared in idle time while the
    // child looks at it, in steps of a millisecond or two, starting a moment later; the score
    // screen's picture is rendered beside the program a second later (it is first shown after
    // a whole quiz).
    auto* warmUp = new ui::WarmUp(&application);
    ui::afterFirstPaintOf(
        ui::screenNames::frmhyosi,
        [&env, &application, warmUp] {
            app::prepareQuizzes(env, *warmUp);
            warmUp->start(200);
            QTimer::singleShot(
                1000, &application, [&application] { records::prepareScorePicture(&application); });
        },
        &application);
    ui::exitAfterFirstPaintIfAsked(ui::screenNames::frmhyosi);
    app::startUp(env);
    if (platform.platform().screens.ended())
        return 0;
    return application.exec();
}
