#pragma once

#include "logic/app/environment.h"
#include "ui/mainscreen.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace worksheet
{
struct Worksheet;
}

namespace problems
{

class EditorAssist;
class LimitedLineEdit;
class ProblemPreview;
class SentenceBox;

// The problem editor: ten problems entered one at a time into the problem arrays of the
// shared state, loaded from a set file, changed, deleted, and saved as a set file in the save
// location. A small window of fixed size in the middle of the screen.
class frmmondai : public ui::MainScreen
{
    Q_OBJECT
public:
    explicit frmmondai(app::Environment& env);

    void Form_Load() override;

    // The window's outer size in twips; the controls' area below the menu bar has this size.
    static constexpr int kWidthTwips = 7185;
    static constexpr int kHeightTwips = 3495;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Handlers, named after the controls they belong to.
    void cmdtugi_Click();
    void cmdmodoru_Click();
    void cmdkesu_Click();
    void cmdyomikomu_Click();
    void cmdhozon_Click();
    void cmdcancel_Click();
    void mnuhajimekara_Click();
    void mnuend_Click();
    void mnusetumei_Click();
    void mnusetumei2_Click();
    // The worksheet of the problems in the editor: print preview, or a PDF file.
    void mnuinsatu_Click();
    void mnupdf_Click();

    // The slot of the problem shown in the four fields.
    qint16 current_slot = 0;
    // The set was read with "よみこむ": moving forward shows the next slot's numbers.
    bool loaded_from_file = false;

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* cmdyomikomu;
    QLabel* Label3;
    SentenceBox* Text1;
    QLabel* Label4;
    LimitedLineEdit* Text2;
    QLabel* Label5;
    LimitedLineEdit* Text3;
    QLabel* Label6;
    LimitedLineEdit* Text4;
    QPushButton* cmdmodoru;
    QPushButton* cmdtugi;
    QPushButton* cmdkesu;
    QPushButton* cmdhozon;
    QPushButton* cmdcancel;

    QMenu* mnufile;
    QAction* mnuyomikomu;
    QAction* mnuhajimekara;
    QAction* mnuhozon;
    QAction* mnucancel;
    QAction* mnuend;
    QMenu* mnumondai;
    QAction* mnutugi;
    QAction* mnumodoru;
    QAction* mnukesu;
    QAction* mnusetumei2;
    QAction* mnusetumei;
    QMenu* mnupurinto;
    QAction* mnuinsatu;
    QAction* mnupdf;
    QAction* mnukotae;
    // The problem as the child will see it, in a small window below the editor.
    ProblemPreview* picmihon;

    void build();
    // Puts the fields' contents into slot `current_slot`.
    void store_fields();
    void show_slot(int slot);
    void clear_fields();
    void empty_slots();
    QString problem_caption() const;
    QString count_caption() const;
    // Tells the teacher which problem holds a text a set file cannot hold; true when one does.
    bool refuse_unsavable();
    // When the reading on screen holds kana that the reading quiz's keyboard cannot type,
    // says which and asks whether to keep them; false when the teacher would rather change
    // the problem.
    bool keep_untypable();
    // Tells why the problem in the fields cannot be used and puts the focus into the field
    // to mend; true when it cannot.
    bool refuse_faulty_fields();
    // The same for the stored slots 0 to 9 (an unused slot passes): the first faulty one is
    // shown in the fields.
    bool refuse_faulty_slot();
    // The preview window below the editor's, both whole on the screen; with `editorMayMove`
    // (when the editor comes up) the editor moves up where the preview has no room below it.
    void place_preview(bool editorMayMove);
    bool placing_preview_ = false;
    worksheet::Worksheet editor_worksheet() const;

    app::Environment& env_;
    EditorAssist* assist_ = nullptr;
};

} // namespace problems
