#pragma once

#include "logic/app/options.h"

#include <QString>
#include <array>
#include <vector>

namespace app
{

// The state that every screen shares (module mkanji2). Screens pass nothing else to each
// other: each reads and assigns these fields directly. Integers are 16-bit; truth values are
// held as bool. `problem_text` and `answer` have eleven slots, 0 to 10; slot 10 is never
// filled and stays empty. The other arrays have ten slots.
struct SharedState {
    bool write_mode = false; // true: writing practice; false: reading practice
    bool sound_on = false; // the writing quiz plays its right and wrong sounds
    qint16 pen_width = 0; // pen thickness level 0 to 4 of the drawing pad
    qint16 last_index = 0; // highest problem slot in use; 9 for a full set
    std::array<QString, 11> problem_text;
    std::array<QString, 11> answer; // writing: the kanji; reading: the kana reading
    std::array<QString, 10> answer_kanji; // reading: the kanji shown in the sentence
    std::array<QString, 10> display_text; // reading: the sentence as shown
    std::array<qint16, 10> position {}; // 1-based position of the target
    std::array<qint16, 10> reading_length {}; // number of kana of the target
    qint16 correct_count = 0; // questions answered right in the current run
    QString study_content; // "よむ," or "かく," and the set's name
    bool learner_mode = false; // records go to the learner's own results file
    QString learner_name; // empty while everyone practises together
    bool from_score = false; // true while the score screen loads the records screen
    QString save_path; // folder of the problem sets, or "app_path"
    QString font_name; // face of the quiz texts
    bool font_bold = false;
    bool font_italic = false;
    bool use_records = false; // the records table is in use
    Options options; // the program's own options file (logic/app/options.h), read at start-up

    // Runs beyond a set's run of ten, which leaves all of these empty or false. A review run
    // of the missed kanji the schedule brings back asks the problems of `run_slots` in that
    // order (at most ten, each from the set in `slot_set`); the retry of a run's misses asks
    // `retry_slots` (the quizzes take it before `run_slots`). The quizzes note in
    // `missed_slots` the slots answered wrong in the run on screen, in the order asked.
    std::vector<qint16> run_slots;
    std::vector<qint16> retry_slots;
    std::vector<qint16> missed_slots;
    std::array<QString, 10> slot_set;
    bool reviewing = false; // the run on screen (or the one retried) is a review run
};

// The save location's sentinel for the program's own folder.
inline const QString kAppPath = QStringLiteral("app_path");

} // namespace app
