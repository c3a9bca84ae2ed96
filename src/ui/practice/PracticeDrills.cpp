/*
 * Three drill pages and a progress page share the helpers above. RootDrillPage and CharDrillPage
 * each build a DrillRun in start, show its current item in ask, turn a keystroke answer into a
 * recorded result in handleKey or submit, and then ask again. ProgressPage reads the ProgressStore
 * when shown: it tints the keys by root accuracy, writes counts per zone and per level, plots
 * type-along sittings and fills two tables. Every page reaches the keyboard, store and settings
 * through context(), and its deactivated undoes the key lights, covers or tints that it set.
 */
#include "ui/practice/PracticeDrills.h"

#include "analysis/CharacterAnalysis.h"
#include "analysis/QueryReport.h"
#include "data/ProgramData.h"
#include "data/StringTables.h"
#include "analysis/RootMarks.h"
#include "ui/Palette.h"
#include "ui/SavedSettings.h"
#include "ui/practice/CoursePage.h"
#include "ui/practice/SittingPlot.h"
#include "ui/practice/TypeAlongPage.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>

#include <array>

namespace zu {

using namespace practice;

namespace {

// Zero means no seed has been fixed, so a fixed seed of 0 cannot be chosen.
quint32 g_seed = 0;

QLabel *textLabel(QWidget *parent, double points, const QColor &colour = QColor(40, 44, 52), bool bold = false)
{
    auto *l = new QLabel(parent);
    l->setFont(SongFont(points, bold));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

// A combo box that can be clicked but leaves the keys to the drill.
QComboBox *choiceBox(QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setFont(SongFont(9));
    // NoFocus keeps keystrokes with the drill when the box is clicked.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

const QColor kRight(0, 140, 60);
const QColor kWrong(200, 40, 30);

void showResult(QLabel *label, const QString &text, bool right)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, right ? kRight : kWrong);
    label->setPalette(pal);
    label->setText(text);
}

// A drill page's shape: its choice (zone, level) top left, the item's card
// beside it, three lines of prompt and feedback, the sitting's figures below.
void layOutDrill(QGridLayout *grid, QWidget *choice, QWidget *card, const std::array<QWidget *, 3> &lines,
                 QWidget *figures)
{
    // Column 0 holds the choice, column 1 the card over rows 0 to 2, column 2 the three lines, and
    // the figures span row 3.
    grid->addWidget(choice, 0, 0);
    grid->addWidget(card, 0, 1, 3, 1);
    for (int row = 0; row < 3; ++row)
        grid->addWidget(lines[size_t(row)], row, 2);
    grid->addWidget(figures, 3, 0, 1, 3);
    grid->setColumnStretch(2, 1);
}

qint64 answerTime(const QElapsedTimer &clock)
{
    // Capped at kLongestAnswerMs; 0 when the clock was never started.
    return clock.isValid() ? std::min(clock.elapsed(), kLongestAnswerMs) : 0;
}

} // namespace

// Until SetDrillSeed gives a non-zero seed, each call draws a fresh random number.
quint32 DrillSeed() { return g_seed ? g_seed : QRandomGenerator::global()->generate(); }
void SetDrillSeed(quint32 seed) { g_seed = seed; }

QString SittingFigures(const Sitting &s, const QString &unit)
{
    // An empty sitting gives an empty string, so callers show only their own prefix.
    if (s.items == 0)
        return QString();
    // The count and one decimal: 319 of 320 is not 100%.
    return QStringLiteral("%1 题 · 正确 %2（%3%） · 每分钟 %4 %5")
        .arg(s.items)
        .arg(s.correct)
        .arg(100 * s.accuracy(), 0, 'f', 1)
        .arg(s.perMinute(), 0, 'f', 1)
        .arg(unit);
}

// ---- Root drill ------------------------------------------------------------

RootDrillPage::RootDrillPage(QList<RootCell> cells, QWidget *parent)
    : DrillPage(parent), m_cells(std::move(cells))
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 8, 2);
    m_zones = choiceBox(this);
    // Item data 0 selects all keys; 1 to 5 select one zone each.
    m_zones->addItem(QStringLiteral("全部 25 键"), 0);
    for (int z = 1; z <= 5; ++z) {
        QStringList keys;
        // Zone z takes five keys of kZoneKeys from index 5 * (z - 1): zone 2 lists the keys at
        // indexes 5 to 9.
        for (const QChar key : kZoneKeys.mid(5 * (z - 1), 5))
            keys << key.toUpper();
        m_zones->addItem(QStringLiteral("%1 %2区（%3）").arg(z).arg(kZoneNames[z - 1]).arg(keys.join(u' ')), z);
    }
    m_card = new QLabel(this);
    m_card->setFixedSize(48, 48);
    m_card->setAlignment(Qt::AlignCenter);
    m_card->setStyleSheet(QStringLiteral("background: white; border: 1px solid rgb(200, 211, 222); border-radius: 4px;"));
    auto *prompt = textLabel(this, 10.5, QColor(90, 96, 106));
    prompt->setText(QStringLiteral("按下这个字根所在的键（? 显示键盘上的字根，算一次提示）"));
    m_result = textLabel(this, 12);
    m_verse = textLabel(this, 10.5, QColor(90, 96, 106));
    m_figures = textLabel(this, 9, QColor(110, 116, 126));
    layOutDrill(grid, m_zones, m_card, {prompt, m_result, m_verse}, m_figures);
    // m_run exists only while the page is shown, since deactivated resets it; a change made while
    // hidden waits for activated.
    connect(m_zones, &QComboBox::currentIndexChanged, this, [this] {
        if (m_run) // shown: a new sitting over the chosen zone
            start();
    });
}

void RootDrillPage::activated() { start(); }

void RootDrillPage::deactivated()
{
    context().lightKeys(QString());
    // The hideRoots callback may be unset, so every use checks it first.
    if (context().hideRoots)
        context().hideRoots(false);
    m_run.reset();
}

void RootDrillPage::start()
{
    // The chosen item's data picks the zone; 0 gives every root cell.
    const QStringList items = RootDrillItems(m_cells, m_zones->currentData().toInt());
    m_run = std::make_unique<DrillRun>(kDrill, context().store, items, DrillSeed());
    m_result->clear();
    m_verse->clear();
    m_figures->clear();
    m_hints = 0;
    context().lightKeys(QString());
    // Recall, not reading: the keyboard's roots are covered.
    if (context().hideRoots)
        context().hideRoots(true);
    ask();
}

void RootDrillPage::ask()
{
    m_item = m_run ? m_run->current() : QString();
    const RootCell cell = RootCell::fromId(m_item);
    // An empty item or a missing picture callback leaves the card blank.
    m_card->setPixmap(m_item.isEmpty() || !context().rootPicture ? QPixmap()
                                                                  : context().rootPicture(cell.key, cell.column));
    // The hint flag is per item: the next item starts unhinted.
    m_hinted = false;
    m_clock.start();
}

QString RootDrillPage::feedback() const { return m_result->text() + u'\n' + m_verse->text(); }

bool RootDrillPage::handleKey(QKeyEvent *event)
{
    if (!m_run || m_item.isEmpty())
        return false;
    const int k = event->key();
    // Shift only changes a letter's case: the same key in every drill.
    if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    if (k == Qt::Key_Question || k == Qt::Key_Slash) {
        // The roots shown on request, counted as a hint; the answer then counts as missed.
        if (!m_hinted) {
            m_hinted = true;
            ++m_hints;
            if (context().hideRoots)
                context().hideRoots(false);
        }
        return true;
    }
    // Escape skips: pressed stays a null QChar, which never equals the key, so a skip is always a
    // miss.
    const bool skip = k == Qt::Key_Escape;
    if (!skip && !(k >= Qt::Key_A && k <= Qt::Key_Z))
        return false;
    const QChar pressed = skip ? QChar() : QChar(u'a' + (k - Qt::Key_A));
    const RootCell cell = RootCell::fromId(m_item);
    const QChar key = cell.key;
    const bool right = pressed == key && !m_hinted;
    // A root answer counts one keystroke and no backspaces.
    m_run->answer(right, answerTime(m_clock), 1, 0);
    // The missed root named in its own line: "田 在 L 键（24），你按了 B".
    const QString name = RootName(context().rootLegend, (key.unicode() - u'a') * kRootSheetColumns + cell.column);
    const QString where = QStringLiteral("%1在 %2 键（%3）")
                              .arg(name.isEmpty() ? QString() : name + u' ')
                              .arg(key.toUpper())
                              .arg(KeyZone(key) * 10 + kZoneKeys.indexOf(key) % 5 + 1);
    if (right) {
        showResult(m_result, QStringLiteral("✓ ") + where, true);
        m_verse->clear();
        context().lightKeys(QString());
        // A right answer covers the roots again after a hint or a miss uncovered them.
        if (context().hideRoots)
            context().hideRoots(true);
    } else {
        const QString what = skip                       ? QStringLiteral("跳过")
                             : m_hinted && pressed == key ? QStringLiteral("看了提示")
                                                          : QStringLiteral("你按了 %1").arg(pressed.toUpper());
        showResult(m_result, QStringLiteral("✗ %1，%2").arg(where, what), false);
        m_verse->setText(key.toUpper() + QStringLiteral("：") + KeyVerse(key));
        context().lightKeys(QString(key));
        // The miss shows the roots, until the next right answer.
        if (context().hideRoots)
            context().hideRoots(false);
    }
    m_figures->setText(QStringLiteral("本次 ") + SittingFigures(m_run->sitting(), QStringLiteral("个字根"))
                       + (m_hints ? QStringLiteral(" · 提示 %1 次").arg(m_hints) : QString()));
    if (const QString trouble = m_run->takeTrouble(); !trouble.isEmpty())
        context().say(trouble);
    ask();
    return true;
}

// ---- Character drill --------------------------------------------------------

CharDrillPage::CharDrillPage(QWidget *parent) : DrillPage(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 8, 2);
    m_levels = choiceBox(this);
    m_own = new QLineEdit(this);
    m_own->setFont(SongFont(9));
    m_own->setPlaceholderText(QStringLiteral("粘贴自选字，回车开始"));
    m_own->setToolTip(QStringLiteral("自选字表：粘贴或输入要练的字，按回车；没有五笔编码的字略去"));
    m_char = textLabel(this, 30, QColor(20, 20, 20), true);
    m_char->setFixedSize(64, 64);
    m_char->setAlignment(Qt::AlignCenter);
    m_char->setStyleSheet(QStringLiteral("background: white; border: 1px solid rgb(200, 211, 222); border-radius: 4px;"));
    auto *prompt = textLabel(this, 10.5, QColor(90, 96, 106));
    prompt->setText(QStringLiteral("打出它的编码：满四码自动提交，空格提交短码，Esc 跳过"));
    m_typed = textLabel(this, 15, QColor(255, 128, 0), true);
    m_answer = textLabel(this, 12);
    m_figures = textLabel(this, 9, QColor(110, 116, 126));
    layOutDrill(grid, m_levels, m_char, {prompt, m_typed, m_answer}, m_figures);
    // The own-list field sits under the level box in column 0.
    grid->addWidget(m_own, 1, 0);
    connect(m_levels, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The level is kept for the next run (not the pasted list's place).
        if (context().settings && index >= 0 && index < m_levelList.size())
            context().settings->setChoice(SavedSettings::kCharLevel, index);
        if (m_run) // shown: a new sitting over the chosen level
            start();
    });
    connect(m_own, &QLineEdit::returnPressed, this, [this] { takeOwnList(); });
}

// Attaching only forwards to DrillPage.
void CharDrillPage::attach(PracticeContext *context) { DrillPage::attach(context); }

void CharDrillPage::loadLevels()
{
    // The levels are built once, and only when program data is present.
    if (!m_levelList.isEmpty() || !context().data)
        return;
    const ProgramData &data = *context().data;
    const QString strokes = context().strings ? context().strings->strokeTable() : QString();
    m_levelList = CharacterLevels(data, FrequencyOrder(strokes, data.lists));
    // Signals are blocked so that filling the box and restoring the saved index neither start a
    // run nor save the setting.
    const QSignalBlocker quiet(m_levels);
    m_levels->clear();
    for (const CharLevel &level : std::as_const(m_levelList))
        m_levels->addItem(level.title);
    if (context().settings)
        m_levels->setCurrentIndex(std::clamp(context().settings->number(SavedSettings::kCharLevel), 0,
                                             int(m_levelList.size()) - 1));
}

QStringList CharDrillPage::levelChars() const
{
    const int i = m_levels->currentIndex();
    if (i >= 0 && i < m_levelList.size())
        return m_levelList[i].chars;
    // The index right after the last level is the pasted own list.
    if (i == m_levelList.size())
        return m_ownChars.chars;
    return {};
}

void CharDrillPage::activated()
{
    loadLevels();
    start();
}

void CharDrillPage::deactivated()
{
    context().lightKeys(QString());
    m_run.reset();
}

void CharDrillPage::start()
{
    // An empty level gives a run whose current item is empty; handleKey then ignores every key.
    m_run = std::make_unique<DrillRun>(kDrill, context().store, levelChars(), DrillSeed());
    m_answer->clear();
    m_figures->clear();
    context().lightKeys(QString());
    ask();
}

void CharDrillPage::takeOwnList()
{
    if (!context().data)
        return;
    // ParseOwnList keeps the characters that have a code and counts the others in leftOut.
    m_ownChars = ParseOwnList(m_own->text(), context().data->lists, context().data->extension.table());
    const QString title = QStringLiteral("自选字（%1 个）").arg(m_ownChars.chars.size());
    // The own list's entry sits one past the levels and is renamed, not added again, on later
    // pastes.
    if (m_levels->count() > m_levelList.size())
        m_levels->setItemText(int(m_levelList.size()), title);
    else
        m_levels->addItem(title);
    context().say(m_ownChars.leftOut ? QStringLiteral("自选字表：%1 个字没有五笔编码，已略去。").arg(m_ownChars.leftOut)
                                     : QString());
    // When the own list is already chosen the index does not change and no signal fires, so the
    // run is restarted here; otherwise the index change restarts it through the signal while
    // shown.
    if (m_levels->currentIndex() == m_levelList.size())
        start();
    else
        m_levels->setCurrentIndex(int(m_levelList.size())); // starts when shown
    // The keys go back to the drill.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<PracticePanel *>(w)) {
            w->setFocus();
            break;
        }
}

void CharDrillPage::ask()
{
    m_entry.clear();
    m_item = m_run ? m_run->current() : QString();
    m_char->setText(m_item);
    m_typed->clear();
    m_clock.start();
}

QString CharDrillPage::answerLine() const { return m_answer->text(); }

bool CharDrillPage::handleKey(QKeyEvent *event)
{
    if (!m_run || m_item.isEmpty() || (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    switch (m_entry.key(event->key(), event->text())) {
    case CodeEntry::Result::Ignored:
        // Backspace and Space are reported handled even when the entry ignores them.
        return event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Space;
    case CodeEntry::Result::Edited:
        m_typed->setText(m_entry.typed());
        return true;
    case CodeEntry::Result::Submitted:
        submit(false);
        return true;
    case CodeEntry::Result::Skipped:
        submit(true);
        return true;
    }
    return false;
}

void CharDrillPage::submit(bool skipped)
{
    const ProgramData &data = *context().data;
    // A character without a record returns without recording an answer or asking the next item.
    const std::optional<CharRecord> found = CharacterRecord(data, m_item);
    if (!found)
        return;
    const CharRecord &record = *found;
    const QStringList codes = CodesShortestFirst(record);
    // A skip is checked with an empty typed code, so it is a miss.
    const CodeVerdict verdict = CheckCode(m_item, skipped ? QString() : m_entry.typed(), codes);
    // The keystroke and backspace counts come from the entry itself.
    m_run->answer(verdict.right, answerTime(m_clock), m_entry.keys(), m_entry.backspaces());
    if (verdict.right) {
        showResult(m_answer, QStringLiteral("✓ ") + verdict.answerLine, true);
        context().lightKeys(QString());
    } else {
        const QString typed = skipped ? QStringLiteral("跳过") : QStringLiteral("打了 ") + m_entry.typed();
        showResult(m_answer, QStringLiteral("✗ %1 · %2").arg(typed, verdict.answerLine), false);
        // The analysis area explains the miss: readings, code, roots, key lines, strip.
        context().showCharacter(m_item);
        context().lightKeys(ShownCode(record));
    }
    m_figures->setText(QStringLiteral("本次 ") + SittingFigures(m_run->sitting(), QStringLiteral("字")));
    if (const QString trouble = m_run->takeTrouble(); !trouble.isEmpty())
        context().say(trouble);
    ask();
}

// ---- Progress ---------------------------------------------------------------

ProgressPage::ProgressPage(QList<RootCell> cells, QWidget *parent) : DrillPage(parent), m_cells(std::move(cells))
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 8, 2);
    auto *legend = textLabel(this, 9, QColor(90, 96, 106));
    legend->setText(QStringLiteral("下方键盘按各键字根的正确率着色：绿 = 全对，红 = 常错，无色 = 未练"));
    legend->setWordWrap(true);
    m_counts = textLabel(this, 9);
    m_counts->setTextFormat(Qt::RichText);
    m_counts->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_counts->setWordWrap(true);
    // The counts scroll when they are longer than the page: no column is cut off.
    auto *scroll = new QScrollArea;
    scroll->setWidget(m_counts);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto table = [](const QStringList &headers) {
        auto *t = new QTableWidget(0, int(headers.size()));
        t->setHorizontalHeaderLabels(headers);
        t->setFont(SongFont(9));
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setFocusPolicy(Qt::NoFocus);
        t->setSelectionMode(QAbstractItemView::NoSelection);
        t->verticalHeader()->hide();
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        t->horizontalHeader()->setStretchLastSection(true);
        return t;
    };
    m_lessonTable = table({QStringLiteral("本课各项"), QStringLiteral("答题"), QStringLiteral("中位时间"),
                           QStringLiteral("正确率"), QStringLiteral("状态")});
    m_keyTable = table({QStringLiteral("键"), QStringLiteral("答题"), QStringLiteral("中位时间"), QStringLiteral("正确率")});
    auto *tabs = new QTabWidget(this);
    tabs->setFont(SongFont(9));
    tabs->setFocusPolicy(Qt::NoFocus);
    tabs->addTab(scroll, QStringLiteral("概况"));
    tabs->addTab(m_lessonTable, QStringLiteral("本课（最弱在前）"));
    tabs->addTab(m_keyTable, QStringLiteral("按键"));
    grid->setVerticalSpacing(2);
    grid->addWidget(legend, 0, 0);
    grid->addWidget(tabs, 1, 0);
    m_plot = new SittingPlot(this);
    m_plot->setFixedWidth(230);
    grid->addWidget(m_plot, 0, 1, 2, 1);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
}

QHash<QChar, QColor> ProgressPage::KeyTints(const QHash<QString, ItemProgress> &roots)
{
    // Per key, the pair holds the answers and the right answers of all its roots.
    QHash<QChar, QPair<int, int>> perKey; // answers, right
    for (auto it = roots.cbegin(); it != roots.cend(); ++it) {
        // Unanswered roots are skipped, so a key none of whose roots was answered gets no tint.
        if (it.value().answers <= 0)
            continue;
        auto &count = perKey[RootCell::fromId(it.key()).key];
        count.first += it.value().answers;
        count.second += it.value().right();
    }
    QHash<QChar, QColor> tints;
    for (auto it = perKey.cbegin(); it != perKey.cend(); ++it) {
        // The hue is accuracy / 3: accuracy 0 gives hue 0 (red), 0.5 gives 1/6 (60°, yellow), and
        // 1 gives 1/3 (120°, green).
        const double accuracy = double(it.value().second) / it.value().first;
        tints.insert(it.key(), QColor::fromHsvF(float(accuracy / 3.0), 0.85f, 0.9f)); // red 0° … green 120°
    }
    return tints;
}

void ProgressPage::activated()
{
    ProgressStore *store = context().store;
    if (!store)
        return;
    const QHash<QString, ItemProgress> roots = store->items(RootDrillPage::kDrill);
    // The root drill's progress tints the keys while this page is shown; deactivated removes the
    // tints.
    context().tintKeys(KeyTints(roots));

    // Per level: items practised and items known: right under the target
    // time twice in a row (answers kept before times were: right twice in a row).
    const AnswerHistory history = store->timedAnswers();
    const TargetTimes targets;
    // seen counts items answered at least once; known uses the timed answers' summary against
    // targetMs when the item has any, otherwise a box of 3 or more.
    auto count = [&history](const QStringList &items, const QHash<QString, ItemProgress> &states,
                            const QString &drill, qint64 targetMs) {
        MasteryRules rules;
        rules.targetMs = targetMs;
        const QHash<QString, QList<TimedAnswer>> timed = history.value(drill);
        int seen = 0, known = 0;
        for (const QString &item : items) {
            const ItemProgress p = states.value(item);
            const auto answers = timed.constFind(item);
            seen += p.answers > 0;
            known += answers != timed.cend() ? SummariseItem(*answers, rules).passed : p.box >= 3;
        }
        return QStringLiteral("%1/%2 练过，%3 已熟").arg(seen).arg(items.size()).arg(known);
    };
    QStringList left, right;
    // One line per zone, using the same zone items the root drill uses.
    for (int z = 1; z <= 5; ++z)
        left << QStringLiteral("字根 %1%2区：%3")
                    .arg(z)
                    .arg(kZoneNames[z - 1])
                    .arg(count(RootDrillItems(m_cells, z), roots, RootDrillPage::kDrill, targets.rootMs));
    // Character levels are counted only when program data is present.
    if (context().data) {
        const QHash<QString, ItemProgress> chars = store->items(CharDrillPage::kDrill);
        const QString strokes = context().strings ? context().strings->strokeTable() : QString();
        const QList<CharLevel> levels = CharacterLevels(*context().data, FrequencyOrder(strokes, context().data->lists));
        bool shownUnpractised = false;
        for (qsizetype i = 0; i < levels.size(); ++i) {
            const bool practised = std::any_of(levels[i].chars.cbegin(), levels[i].chars.cend(),
                                               [&](const QString &c) { return chars.contains(c); });
            // The first three levels always; of the frequency steps those practised and the next one.
            if (i >= 3 && !practised) {
                if (shownUnpractised)
                    continue;
                shownUnpractised = true;
            }
            right << levels[i].title + QStringLiteral("：")
                         + count(levels[i].chars, chars, CharDrillPage::kDrill, targets.characterMs);
        }
    }
    // The plot shows only the type-along drill's sittings, with the typing goal when that setting
    // can be read.
    m_plot->setSittings(store->sittings(QString::fromLatin1(TypeAlongPage::kDrill)));
    if (context().savedNumber) // set on the type-along page
        m_plot->setGoal(context().savedNumber(SavedSettings::kTypingGoal));
    const QList<Sitting> sittings = store->sittings();
    QString lastSitting; // under the columns, so that they leave room for the plot
    if (!sittings.isEmpty()) {
        // The unit is roots for the root drill and characters for every other drill.
        const Sitting &last = sittings.last();
        lastSitting = QStringLiteral("上次 %1：%2")
                    .arg(last.start.toLocalTime().toString(QStringLiteral("M月d日 HH:mm")),
                         SittingFigures(last, last.drill == RootDrillPage::kDrill ? QStringLiteral("个字根")
                                                                                  : QStringLiteral("字")));
    }
    // The last sitting first, then roots and characters one after the other:
    // the list scrolls instead of running out of the page.
    QString html = lastSitting.isEmpty() ? QString() : lastSitting + QStringLiteral("<br>");
    // Root lines come first, then the level lines, each on its own line.
    html += (left + right).join(QStringLiteral("<br>"));
    m_counts->setText(html);
    fillTables(history);
}

void ProgressPage::fillTables(const AnswerHistory &history)
{
    // A median of 0 ms is shown as a dash, like an item never answered.
    auto seconds = [](qint64 ms) { return ms ? QStringLiteral("%1 秒").arg(double(ms) / 1000.0, 0, 'f', 2) : QStringLiteral("—"); };
    auto percent = [](double share, int answers) {
        return answers ? QStringLiteral("%1%").arg(100 * share, 0, 'f', 1) : QStringLiteral("—");
    };
    auto set = [](QTableWidget *t, int row, int column, const QString &text) {
        t->setItem(row, column, new QTableWidgetItem(text));
    };
    // The chosen lesson's items, least known first; the ten weakest marked.
    m_lessonTable->setRowCount(0);
    if (m_course) {
        const QList<Lesson> &lessons = m_course->lessons();
        const int chosen = m_course->currentLesson();
        if (chosen >= 0 && chosen < lessons.size()) {
            const Lesson &lesson = lessons[chosen];
            const QHash<QString, ItemMastery> mastery = LessonMastery(lesson, history);
            QStringList items = lesson.items;
            // Answered items by unfamiliarity, then those not yet answered.
            std::stable_sort(items.begin(), items.end(), [&](const QString &a, const QString &b) {
                const ItemMastery x = mastery.value(a), y = mastery.value(b);
                if ((x.answers > 0) != (y.answers > 0))
                    return x.answers > 0;
                return x.unfamiliarity > y.unfamiliarity;
            });
            // The first column's header is replaced by the lesson's title.
            m_lessonTable->setHorizontalHeaderItem(0, new QTableWidgetItem(lesson.title));
            m_lessonTable->setRowCount(int(items.size()));
            int weak = 0;
            for (int row = 0; row < items.size(); ++row) {
                const ItemMastery m = mastery.value(items[row]);
                const RootCell cell = RootCell::fromId(items[row]);
                const QString name = lesson.kind == LessonKind::Roots
                                         ? RootName(context().rootLegend, (cell.key.unicode() - u'a') * kRootSheetColumns + cell.column)
                                               + QStringLiteral("（%1）").arg(cell.key.toUpper())
                                         : items[row];
                // The marker goes to the first ten answered but unpassed items in the sorted
                // order, which are the least familiar.
                const bool weakest = m.answers > 0 && !m.passed && weak < 10;
                weak += weakest;
                set(m_lessonTable, row, 0, (weakest ? QStringLiteral("▲ ") : QString()) + name);
                set(m_lessonTable, row, 1, QString::number(m.answers));
                set(m_lessonTable, row, 2, seconds(m.medianMs));
                set(m_lessonTable, row, 3, percent(m.accuracy(), m.answers));
                set(m_lessonTable, row, 4, m.passed ? QStringLiteral("已过") : m.answers ? QStringLiteral("在练") : QStringLiteral("未练"));
            }
        }
    }
    // Every key: the answers of its roots and of the key itself.
    QHash<QChar, QList<TimedAnswer>> perKey;
    // Answers of both the root and the key drills are grouped by each item's first character.
    for (const QString drill : {DrillOf(LessonKind::Roots), DrillOf(LessonKind::Keys)}) {
        const QHash<QString, QList<TimedAnswer>> items = history.value(drill);
        for (auto it = items.cbegin(); it != items.cend(); ++it)
            if (!it.key().isEmpty())
                perKey[it.key().front()] += it.value();
    }
    // One row per key of kZoneKeys, whether answered or not.
    m_keyTable->setRowCount(int(kZoneKeys.size()));
    for (int row = 0; row < kZoneKeys.size(); ++row) {
        const QList<TimedAnswer> answers = perKey.value(kZoneKeys[row]);
        QList<qint64> times;
        int right = 0;
        // The median time uses right answers only, while accuracy is over all answers.
        for (const TimedAnswer &a : answers)
            if (a.right) {
                ++right;
                times << a.ms;
            }
        set(m_keyTable, row, 0, QStringLiteral("%1 %2").arg(kZoneKeys[row].toUpper(),
                                                             RootName(context().rootLegend, (kZoneKeys[row].unicode() - u'a') * kRootSheetColumns)));
        set(m_keyTable, row, 1, QString::number(answers.size()));
        set(m_keyTable, row, 2, seconds(MedianMs(times)));
        set(m_keyTable, row, 3, percent(answers.isEmpty() ? 0 : double(right) / answers.size(), int(answers.size())));
    }
}

// Leaving the page removes the tints it put on the keys.
void ProgressPage::deactivated() { context().tintKeys({}); }

QString ProgressPage::summary() const { return m_counts->text(); }

} // namespace zu
