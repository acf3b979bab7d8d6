#pragma once

#include "logic/app/environment.h"
#include "logic/history/schedule.h"
#include "ui/mainscreen.h"

#include <QString>
#include <optional>

class QAction;
class QButtonGroup;
class QLabel;
class QListView;
class QMenu;
class QPushButton;

namespace ui
{
class Label;
class SvgPicture;
} // namespace ui

namespace problems
{
class SetFileList;
}

namespace worksheet
{
struct Worksheet;
}

namespace ui
{
class SpeechButton;
}

namespace cover
{

// The cover screen: the problem list of the save location, the choice of reading or writing
// practice, the start of a practice run, and the way to the editor, learners, records and
// options.
class frmhyosi : public ui::MainScreen
{
    Q_OBJECT
public:
    explicit frmhyosi(app::Environment& env);

    void Form_Load() override;

    // The folder whose sets File1 lists.
    QString listFolder() const { return file1_folder_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Handlers, named after the controls they belong to.
    void File1_Click();
    void File1_DblClick();
    void opyomi_Click();
    void opkaki_Click();
    void cmdok_Click();
    void cmdmondai_Click();
    void cmdsiyosya_Click();
    void cmdseiseki_Click();
    void mnuotoari_Click();
    void mnuotonasi_Click();
    void mnuend_Click();
    void mnuonsiyou_Click();
    void mnunosiyou_Click();
    void mnumondaihozon_Click();
    void mnufont_Click();
    void mnuhitofude_Click();
    void mnuyasasii_Click();
    void mnufutuu_Click();
    void mnukibisii_Click();
    void mnuhinto_Click();
    // The worksheet of the chosen set: print preview and printing, or a PDF file.
    void mnuinsatu_Click();
    void mnupdf_Click();
    // Sees every key before the control with the focus does.
    void Form_KeyDown(int key);

    float cover_scale = 0;
    QString key_buffer;

    // The word whose letters, typed in a row on this screen, show the credit.
    static inline const QString kTriggerWord = QStringLiteral("hiyoko");
    static QString creditText();

    QPushButton* opyomi;
    QPushButton* opkaki;
    ui::Label* lbl1;
    QListView* File1;
    ui::SvgPicture* imghyosi;
    QPushButton* cmdok;
    QPushButton* cmdmondai;
    QPushButton* cmdsiyosya;
    QPushButton* cmdseiseki;
    // Who is practising ("する人：" and the learner's name, or みんな), while records are kept.
    QLabel* lblsiyousya;

    QMenu* mnufile;
    QAction* mnugakusyu;
    QAction* mnuotoari;
    QAction* mnuotonasi;
    QAction* mnugakusyusya;
    QAction* mnumondai;
    QAction* mnuseiseki;
    QAction* mnuend;
    QMenu* mnuseisekisiyou;
    QAction* mnuonsiyou;
    QAction* mnunosiyou;
    QMenu* mnuoption;
    QAction* mnumondaihozon;
    QAction* mnufont;
    QAction* mnuhitofude;
    QAction* mnuyasasii;
    QAction* mnufutuu;
    QAction* mnukibisii;
    QAction* mnuhinto;
    QMenu* mnupurinto;
    QAction* mnuinsatu;
    QAction* mnupdf;
    QAction* mnukotae;

    void build();
    void layOut();
    // The teacher's options of the writing quiz's stroke coaching, in the オプション menu.
    void add_coaching_entries();
    void show_coaching();
    void store_coaching(const QString& key, const QString& value);
    // Enters the save location and lists its sets; a location that cannot be entered is
    // reported and the program's own folder is listed instead (the setting is kept).
    void fill_problem_list();
    void show_records_use(bool on);
    // Stores use_records, and says so when it cannot.
    void store_records_use();
    // Over an empty list: says that there are no sets and names the folder searched.
    void show_empty_notice();
    void show_learner();
    // The review run of missed kanji: offered while the learner has kanji due in the practice
    // chosen, and started through the quizzes.
    void show_review_offer();
    // The learner on hand, and the offer of a review from their schedule, read again.
    void show_learner_and_review();
    void cmdmatigai_Click();
    // Shows the quiz of the practice chosen over the run in the shared state, names the
    // practice in study_content and unloads the cover.
    void open_quiz();

    // The name of the set chosen in File1, or nothing.
    QString chosen_name() const;
    // The worksheet of the set chosen in File1, or nothing (and the reason told) when none
    // is chosen or it cannot be read.
    std::optional<worksheet::Worksheet> chosen_worksheet();

    app::Environment& env_;
    QButtonGroup* mode_group_;
    QString file1_folder_;
    problems::SetFileList* set_names_;
    QLabel* empty_notice_ = nullptr;
    QPushButton* cmdmatigai;
    ui::SpeechButton* cmdkiku = nullptr; // only with a voice
    // The schedule of the learner's missed kanji, read at load while answers are kept.
    std::optional<history::States> review_states_;
};

} // namespace cover
