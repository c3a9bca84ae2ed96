/*
 * Three practice pages share one pattern. activated() builds a DrillRun over the chosen items,
 * seeded by DrillSeed(). ask() takes the run's current item and restarts the answer clock, and
 * handleKey() scores a key press, shows feedback, passes on any trouble message and asks again.
 * deactivated() drops the run, so a null m_run marks a hidden page, and the choice boxes restart a
 * sitting only while the page is shown. The root drill asks for a root's key, the character drill
 * for a typed code, and the progress page only reads the store to tint keys and list counts.
 */
#include "ui/PracticeDrills.h"

#include "analysis/CharacterAnalysis.h"
#include "analysis/QueryReport.h"
#include "data/ProgramData.h"
#include "data/StringTables.h"
#include "ui/Palette.h"
#include "ui/SavedSettings.h"
#include "ui/SittingPlot.h"
#include "ui/TypeAlongPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>

#include <array>

namespace zu {

using namespace practice;

namespace {

// Zero makes DrillSeed() draw a fresh random seed for each run; any other value set through
// SetDrillSeed() is handed unchanged to every new run.
quint32 g_seed = 0;

// A Song-face label whose text colour lives in its palette, so that showResult() can later
// recolour it the same way.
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
    // NoFocus lets a click pick an entry without taking keyboard focus from the panel that passes
    // keys to the drill.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

const QColor kRight(0, 140, 60);
const QColor kWrong(200, 40, 30);

// Green for a right answer, red for a wrong one, set before the text so both change together.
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
    // Column 0 holds the choice, column 1 the card spanning rows 0 to 2, column 2 the three lines,
    // and row 3 spans all three columns.
    grid->addWidget(choice, 0, 0);
    grid->addWidget(card, 0, 1, 3, 1);
    for (int row = 0; row < 3; ++row)
        grid->addWidget(lines[size_t(row)], row, 2);
    grid->addWidget(figures, 3, 0, 1, 3);
    // Only the text column stretches, so extra width goes to prompt and feedback rather than the
    // card.
    grid->setColumnStretch(2, 1);
}

qint64 answerTime(const QElapsedTimer &clock)
{
    // A clock never started counts as 0 ms; otherwise the time is capped at kLongestAnswerMs, so a
    // long pause over one item enters the run as that cap.
    return clock.isValid() ? std::min(clock.elapsed(), kLongestAnswerMs) : 0;
}

} // namespace

// With no fixed seed a new random 32-bit value is drawn on every call.
quint32 DrillSeed() { return g_seed ? g_seed : QRandomGenerator::global()->generate(); }
void SetDrillSeed(quint32 seed) { g_seed = seed; }

QString SittingFigures(const Sitting &s, const QString &unit)
{
    // A sitting with no items gives an empty string, leaving the figures line blank. Example:
    // accuracy 0.875 prints as 88% (qRound of 87.5), and perMinute() is printed with one decimal.
    if (s.items == 0)
        return QString();
    return QStringLiteral("%1 题 · 正确 %2% · 每分钟 %3 %4")
        .arg(s.items)
        .arg(qRound(100 * s.accuracy()))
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
    // Data 0 stands for all keys; entries 1 to 5 carry their zone number, which start() hands to
    // RootDrillItems() as the filter.
    m_zones->addItem(QStringLiteral("全部 25 键"), 0);
    for (int z = 1; z <= 5; ++z) {
        QStringList keys;
        // Zone z lists the five keys at kZoneKeys positions 5(z−1) to 5(z−1)+4, upper-cased; zone
        // 2 takes positions 5 to 9.
        for (const QChar key : kZoneKeys.mid(5 * (z - 1), 5))
            keys << key.toUpper();
        m_zones->addItem(QStringLiteral("%1 %2区（%3）").arg(z).arg(kZoneNames[z - 1]).arg(keys.join(u' ')), z);
    }
    m_card = new QLabel(this);
    m_card->setFixedSize(48, 48);
    m_card->setAlignment(Qt::AlignCenter);
    m_card->setStyleSheet(QStringLiteral("background: white; border: 1px solid rgb(200, 211, 222); border-radius: 4px;"));
    auto *prompt = textLabel(this, 10.5, QColor(90, 96, 106));
    prompt->setText(QStringLiteral("按下这个字根所在的键"));
    m_result = textLabel(this, 12);
    m_verse = textLabel(this, 10.5, QColor(90, 96, 106));
    m_figures = textLabel(this, 9, QColor(110, 116, 126));
    layOutDrill(grid, m_zones, m_card, {prompt, m_result, m_verse}, m_figures);
    // While the page is hidden m_run is null, so a zone picked then takes effect at the next
    // activated().
    connect(m_zones, &QComboBox::currentIndexChanged, this, [this] {
        if (m_run) // shown: a new sitting over the chosen zone
            start();
    });
}

void RootDrillPage::activated() { start(); }

void RootDrillPage::deactivated()
{
    // Clears any key a wrong answer lit and drops the run, which also stops the zone box from
    // restarting sittings.
    context().lightKeys(QString());
    m_run.reset();
}

void RootDrillPage::start()
{
    // A new run over the chosen zone's roots (0: all), with the context's store and a seed from
    // DrillSeed(); the lines and figures are cleared so nothing from the last sitting stays shown.
    const QStringList items = RootDrillItems(m_cells, m_zones->currentData().toInt());
    m_run = std::make_unique<DrillRun>(kDrill, context().store, items, DrillSeed());
    m_result->clear();
    m_verse->clear();
    m_figures->clear();
    context().lightKeys(QString());
    ask();
}

void RootDrillPage::ask()
{
    // With no run the item is empty, the card is blanked and handleKey() refuses every key until
    // start(); the card is also blank when the context has no rootPicture callback.
    m_item = m_run ? m_run->current() : QString();
    const RootCell cell = RootCell::fromId(m_item);
    m_card->setPixmap(m_item.isEmpty() || !context().rootPicture ? QPixmap()
                                                                  : context().rootPicture(cell.key, cell.column));
    // The clock starts once the card is set, so answerTime() measures from the moment the item
    // appears.
    m_clock.start();
}

// The result line and the key verse joined by a newline.
QString RootDrillPage::feedback() const { return m_result->text() + u'\n' + m_verse->text(); }

bool RootDrillPage::handleKey(QKeyEvent *event)
{
    if (!m_run || m_item.isEmpty())
        return false;
    const int k = event->key();
    const bool skip = k == Qt::Key_Escape;
    // Only Escape, a skip and so a wrong answer, and unmodified A to Z count as answers; any
    // modifier, Shift included, leaves the key to others.
    if (!skip && !(k >= Qt::Key_A && k <= Qt::Key_Z && event->modifiers() == Qt::NoModifier))
        return false;
    // A skip leaves pressed as a null QChar, which never equals a root's key; Key_A to Key_Z are
    // consecutive, so Key_C gives 'c'.
    const QChar pressed = skip ? QChar() : QChar(u'a' + (k - Qt::Key_A));
    const QChar key = RootCell::fromId(m_item).key;
    const bool right = pressed == key;
    // A root answer always counts as one key and no backspaces.
    m_run->answer(right, answerTime(m_clock), 1, 0);
    // The key's two-digit label: zone times ten plus its place in its group of five, from 1.
    // KeyZone() 3 with the key at kZoneKeys index 11 (11 % 5 = 1) gives 32.
    const QString zone = QStringLiteral("%1 键（%2）").arg(key.toUpper()).arg(KeyZone(key) * 10 + kZoneKeys.indexOf(key) % 5 + 1);
    if (right) {
        showResult(m_result, QStringLiteral("✓ ") + zone, true);
        m_verse->clear();
        context().lightKeys(QString());
    } else {
        showResult(m_result,
                   (skip ? QStringLiteral("✗ 跳过 · 在 ") : QStringLiteral("✗ 按了 %1 · 在 ").arg(pressed.toUpper()))
                       + zone,
                   false);
        // A miss shows the key's verse and lights that key on the keyboard; a right answer clears
        // both.
        m_verse->setText(key.toUpper() + QStringLiteral("：") + KeyVerse(key));
        context().lightKeys(QString(key));
    }
    m_figures->setText(QStringLiteral("本次 ") + SittingFigures(m_run->sitting(), QStringLiteral("个字根")));
    // A non-empty trouble message from the run goes to the panel's status line.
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
    // The own-list box sits under the level box, in column 0 of row 1 beside the card.
    grid->addWidget(m_own, 1, 0);
    connect(m_levels, &QComboBox::currentIndexChanged, this, [this] {
        if (m_run) // shown: a new sitting over the chosen level
            start();
    });
    connect(m_own, &QLineEdit::returnPressed, this, [this] { takeOwnList(); });
}

void CharDrillPage::attach(PracticeContext *context) { DrillPage::attach(context); }

void CharDrillPage::loadLevels()
{
    // Levels are built once, on the first activation with program data present; later activations
    // keep the list and the current level entry.
    if (!m_levelList.isEmpty() || !context().data)
        return;
    const ProgramData &data = *context().data;
    // Without string tables FrequencyOrder() receives an empty stroke table.
    const QString strokes = context().strings ? context().strings->strokeTable() : QString();
    m_levelList = CharacterLevels(data, FrequencyOrder(strokes, data.lists));
    // Signals stay blocked while the box is refilled, so clearing and adding entries cannot reach
    // start() through currentIndexChanged.
    const QSignalBlocker quiet(m_levels);
    m_levels->clear();
    for (const CharLevel &level : std::as_const(m_levelList))
        m_levels->addItem(level.title);
}

// Entries 0 to n−1 are the built levels and entry n, once takeOwnList() has added it, is the own
// list; any other index, such as −1 for an empty box, gives no items.
QStringList CharDrillPage::levelChars() const
{
    const int i = m_levels->currentIndex();
    if (i >= 0 && i < m_levelList.size())
        return m_levelList[i].chars;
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
    // The items follow the current level entry, so every level or list change begins a whole new
    // run.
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
    // Characters without a Wubi code are dropped and counted in leftOut.
    m_ownChars = ParseOwnList(m_own->text(), context().data->lists, context().data->extension.table());
    const QString title = QStringLiteral("自选字（%1 个）").arg(m_ownChars.chars.size());
    // More entries than levels means an own-list entry already follows them; its title is replaced
    // rather than a second one added.
    if (m_levels->count() > m_levelList.size())
        m_levels->setItemText(int(m_levelList.size()), title);
    else
        m_levels->addItem(title);
    // With nothing left out, the empty message clears the status line.
    context().say(m_ownChars.leftOut ? QStringLiteral("自选字表：%1 个字没有五笔编码，已略去。").arg(m_ownChars.leftOut)
                                     : QString());
    // setCurrentIndex() emits nothing when the own entry is current already, so start() is called
    // directly; otherwise the box's signal restarts the run, and only while m_run is set.
    if (m_levels->currentIndex() == m_levelList.size())
        start();
    else
        m_levels->setCurrentIndex(int(m_levelList.size())); // starts when shown
    // The keys go back to the drill.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<PracticePanel *>(w)) {
            // The nearest PracticePanel ancestor takes focus back from the line edit; with none,
            // focus stays in the edit.
            w->setFocus();
            break;
        }
}

void CharDrillPage::ask()
{
    // A fresh entry per item, so the keys and backspaces counted in submit() belong to this
    // character alone.
    m_entry.clear();
    m_item = m_run ? m_run->current() : QString();
    m_char->setText(m_item);
    m_typed->clear();
    m_clock.start();
}

QString CharDrillPage::answerLine() const { return m_answer->text(); }

bool CharDrillPage::handleKey(QKeyEvent *event)
{
    // Only Shift and keypad modifiers may accompany a code key; Ctrl or Alt combinations pass to
    // others.
    if (!m_run || m_item.isEmpty() || (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    switch (m_entry.key(event->key(), event->text())) {
    case CodeEntry::Result::Ignored:
        // Backspace and Space are swallowed even when the entry ignores them, so they do nothing
        // else while drilling; other unused keys pass on.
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
    // Without a record nothing is scored and the same character stays asked.
    const std::optional<CharRecord> found = CharacterRecord(data, m_item);
    if (!found)
        return;
    const CharRecord &record = *found;
    const QStringList codes = CodesShortestFirst(record);
    // A skip is checked as an empty entry, so it scores as wrong; the record's codes are handed
    // over shortest first.
    const CodeVerdict verdict = CheckCode(m_item, skipped ? QString() : m_entry.typed(), codes);
    // Unlike the root drill, the run gets this answer's real key and backspace counts.
    m_run->answer(verdict.right, answerTime(m_clock), m_entry.keys(), m_entry.backspaces());
    if (verdict.right) {
        showResult(m_answer, QStringLiteral("✓ ") + verdict.answerLine, true);
        context().lightKeys(QString());
    } else {
        const QString typed = skipped ? QStringLiteral("跳过") : QStringLiteral("打了 ") + m_entry.typed();
        showResult(m_answer, QStringLiteral("✗ %1 · %2").arg(typed, verdict.answerLine), false);
        // The analysis area explains the miss: readings, code, roots, key lines, strip.
        context().showCharacter(m_item);
        // The keyboard lights the keys of the code shown for the record.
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
    m_counts = textLabel(this, 9);
    m_counts->setTextFormat(Qt::RichText);
    m_counts->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    grid->setVerticalSpacing(2);
    grid->addWidget(legend, 0, 0);
    grid->addWidget(m_counts, 1, 0);
    m_plot = new SittingPlot(this);
    m_plot->setFixedWidth(200);
    grid->addWidget(m_plot, 0, 1, 2, 1);
    // Row 1 takes the spare height, keeping the legend one line tall.
    grid->setRowStretch(1, 1);
}

// Sums answers and right answers over each key's roots and maps the key's accuracy to a hue: 6
// right of 8 gives 0.75, hue 0.25, a yellow-green. A key whose roots were never answered stays out
// of the map, untinted.
QHash<QChar, QColor> ProgressPage::KeyTints(const QHash<QString, ItemProgress> &roots)
{
    QHash<QChar, QPair<int, int>> perKey; // answers, right
    for (auto it = roots.cbegin(); it != roots.cend(); ++it) {
        // Skipping unanswered roots also means every key in perKey has at least one answer, so the
        // division below never divides by zero.
        if (it.value().answers <= 0)
            continue;
        auto &count = perKey[RootCell::fromId(it.key()).key];
        count.first += it.value().answers;
        count.second += it.value().right();
    }
    QHash<QChar, QColor> tints;
    for (auto it = perKey.cbegin(); it != perKey.cend(); ++it) {
        const double accuracy = double(it.value().second) / it.value().first;
        tints.insert(it.key(), QColor::fromHsvF(float(accuracy / 3.0), 0.85f, 0.9f)); // red 0° … green 120°
    }
    return tints;
}

void ProgressPage::activated()
{
    ProgressStore *store = context().store;
    // Without a store the page keeps whatever it showed last.
    if (!store)
        return;
    const QHash<QString, ItemProgress> roots = store->items(RootDrillPage::kDrill);
    context().tintKeys(KeyTints(roots));

    // Per level: items practised and items known (right at least twice in a row).
    auto count = [](const QStringList &items, const QHash<QString, ItemProgress> &states) {
        // seen counts items with any answer, known those whose box is 3 or higher.
        int seen = 0, known = 0;
        for (const QString &item : items) {
            const ItemProgress p = states.value(item);
            seen += p.answers > 0;
            known += p.box >= 3;
        }
        return QStringLiteral("%1/%2 练过，%3 已熟").arg(seen).arg(items.size()).arg(known);
    };
    QStringList left, right;
    for (int z = 1; z <= 5; ++z)
        left << QStringLiteral("字根 %1%2区：%3").arg(z).arg(kZoneNames[z - 1]).arg(count(RootDrillItems(m_cells, z), roots));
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
                // From the fourth level on only the first unpractised level is listed; later
                // unpractised ones are skipped even when practised levels follow them.
                if (shownUnpractised)
                    continue;
                shownUnpractised = true;
            }
            right << levels[i].title + QStringLiteral("：") + count(levels[i].chars, chars);
        }
    }
    // The plot shows type-along sittings only, with the goal saved on that page when the context
    // can read saved numbers.
    m_plot->setSittings(store->sittings(QString::fromLatin1(TypeAlongPage::kDrill)));
    if (context().savedNumber) // set on the type-along page
        m_plot->setGoal(context().savedNumber(SavedSettings::kTypingGoal));
    // The last sitting of any drill; its unit is 个字根 for the root drill and 字 for every other.
    const QList<Sitting> sittings = store->sittings();
    QString lastSitting; // under the columns, so that they leave room for the plot
    if (!sittings.isEmpty()) {
        const Sitting &last = sittings.last();
        lastSitting = QStringLiteral("上次 %1：%2")
                    .arg(last.start.toLocalTime().toString(QStringLiteral("M月d日 HH:mm")),
                         SittingFigures(last, last.drill == RootDrillPage::kDrill ? QStringLiteral("个字根")
                                                                                  : QStringLiteral("字")));
    }
    // Roots beside characters; a long list of levels in two columns.
    const qsizetype half = right.size() > 6 ? (right.size() + 1) / 2 : right.size();
    // Example: 9 level lines exceed 6, so half is 5 and they split 5 and 4 over two columns; with
    // 6 or fewer half equals the size and no third cell is added.
    QString html = QStringLiteral("<table cellspacing=0 cellpadding=0><tr><td>") + left.join(QStringLiteral("<br>"));
    html += QStringLiteral("</td><td width=12></td><td>") + right.mid(0, half).join(QStringLiteral("<br>"));
    if (half < right.size())
        html += QStringLiteral("</td><td width=12></td><td>") + right.mid(half).join(QStringLiteral("<br>"));
    html += QStringLiteral("</td></tr></table>") + lastSitting;
    m_counts->setText(html);
}

// Clears the tints so other pages show a plain keyboard.
void ProgressPage::deactivated() { context().tintKeys({}); }

// The counts table as rich text, the same HTML the label shows.
QString ProgressPage::summary() const { return m_counts->text(); }

} // namespace zu
