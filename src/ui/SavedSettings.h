#pragma once
// The two choices kept between runs, finder mode and edition, and the address of
// the online dictionary, in the per-user settings store of application
// "varerir", group "wbdict".
#include "practice/Mastery.h"

#include <QString>

#include <memory>

class QSettings;

namespace zu {

class SavedSettings {
public:
    static constexpr const char *kFinderMode = "bihuayes"; // "0" strokes, "1" pinyin
    static constexpr const char *kEdition = "Teachyes";    // "0" teaching, "1" typing
    static constexpr const char *kPractice = "Practiceyes"; // "1": the practice window opens at start
    static constexpr const char *kPracticePage = "Practicepage"; // the drill tab last shown, from 0
    static constexpr const char *kTypingGoal = "Typinggoal"; // type-along goal, characters a minute; 0: none
    // The candidates' character set: 0 GBK (the default), 1 GB 2312, 2 all.
    static constexpr const char *kCharset = "Typingcharset";
    static constexpr const char *kPracticeWidth = "Practicewidth";   // the practice window's size
    static constexpr const char *kPracticeHeight = "Practiceheight";
    static constexpr const char *kCharLevel = "Practicelevel";       // the character drill's level
    static constexpr const char *kLesson = "Practicelesson";         // the lesson last chosen, by id
    // The course's target times in ms (absent or 0: the defaults, 1200 / 1200 / 2500 / 3500).
    static constexpr const char *kTargetKey = "Practicetargetkey";
    static constexpr const char *kTargetRoot = "Practicetargetroot";
    static constexpr const char *kTargetCharacter = "Practicetargetchar";
    static constexpr const char *kTargetPhrase = "Practicetargetphrase";
    static constexpr const char *kLookupBase = "lookupBase";
    static constexpr const char *kDefaultLookupBase = "https://hanyu.baidu.com";

    // iniFile empty: the user's own store; otherwise that INI file (tests).
    explicit SavedSettings(const QString &iniFile = {});
    ~SavedSettings();
    SavedSettings(SavedSettings &&) noexcept;
    SavedSettings &operator=(SavedSettings &&) noexcept;

    // A choice is stored as a number: 0, absent, or anything that is not a
    // number selects the first meaning; any other number the second.
    bool choice(const char *key) const;
    void setChoice(const char *key, int index);

    // A stored whole number; 0 when absent or not a whole number.
    int number(const char *key) const;
    // The course's target times: the stored ones that are positive numbers,
    // the defaults for the others.
    practice::TargetTimes targetTimes() const;

    // A stored text; empty when absent.
    QString text(const char *key) const;
    void setText(const char *key, const QString &value);

    // The stored dictionary address when it is an http or https address with
    // a host; otherwise (absent, empty, javascript:, file:, no scheme …) the
    // default, so that nothing else is ever handed to the desktop to open.
    QString lookupBase() const;
    // The stored address that lookupBase() set aside; empty when there is none.
    QString rejectedLookupBase() const;
    static bool isWebAddress(const QString &base);

    static bool isSecondMeaning(const QString &stored);

private:
    QString storedLookupBase() const;
    std::unique_ptr<QSettings> m_store;
};

} // namespace zu
