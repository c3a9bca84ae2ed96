#include "decompose/Decomposer.h"

#include "decompose/RootChart.h"
#include "decompose/StrokeGeometry.h"
#include "decompose/WubiCoding.h"
#include "sources/HanziWriterData.h"

#include <QSet>

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

namespace zu::datagen {

// How the search works. The character's strokes are taken in writing order as
// stroke classes. A split gives every stroke to exactly one root; a root takes
// the next free strokes in a row, or, for an enclosing form (囗 匚 弋 …), a run
// now and its closing run later, with the roots it encloses in between. Roots
// come in the order Wubi reads them: by their first stroke. The dictionary's
// full code is the judge: the first three roots must sit on the code's first
// three keys; four or more roots end on the fourth key; two or three roots are
// followed by the identification code, whose zone must be the last stroke's.
// Of the splits that give the code, each root must have its shape (干 十 土 …
// as the glyph draws them), then the fewest roots, then the geometry: roots
// that cross cost more than roots that touch (能连不交), a root whose strokes
// fall apart where its own glyph holds together costs more, and a shape
// estimate that disagrees with the identification code costs more than a root
// more. Stroke kinds given in the chart (山 丨𠃊丨, 巾's 丨𠃌丨) weigh more
// still. Among the plausible splits, 取大优先 then prefers at each step the
// largest next root in writing order. Where the shared components a character
// holds are given with their own splits, a split that divides one of them
// otherwise costs more than a root.

namespace {

struct Form {
    const RootChartEntry *entry = nullptr;
    QString text;
    QString pre;     // the strokes written first
    QString post;    // an enclosing form's closing strokes, written after its contents
    QString letters; // cnchar-order stroke kinds, when the chart gives them
    QChar last;      // the identification code's last stroke, when not the last written
    int penalty = 0;
    int pieces = 0;  // separate pieces of the form's own glyph; 0 when unknown, -1 when either
    // The form's own glyph as a normalised shape, for its first pattern when
    // hanzi-writer-data draws the form with as many strokes; empty otherwise.
    QList<QList<QPointF>> shape;
    // A compound (非): its roots, each a form of its own with the compound's
    // strokes (0-based within the compound) that belong to it.
    QList<QPair<int, QList<int>>> parts;
};

// Forms whose own glyph is not in hanzi-writer-data or is drawn differently:
// how many separate pieces they are made of; -1 for a form whose dot may touch
// or stand apart (亠 in 京 and in 衣, 方 in 放 and in 激, 大 in 天 and in 知)
// and for 龰, whose 丿 stands apart in 是 and touches in 题.
int knownPieces(const QString &text)
{
    static const QHash<QString, int> pieces = {
        {"丷", 2}, {"立", -1}, {"辛", -1}, {"冫", 2}, {"氵", 3}, {"〢", 2}, {"刂", 2}, {"〣", 3}, {"灬", 4}, {"⺌", 3}, {"⺍", 3},
        {"彡", 3}, {"忄", 2}, {"阝", 1}, {"卩", 1}, {"讠", 2}, {"亠", -1}, {"宀", 2}, {"冖", 1}, {"辶", 2},
        {"廴", 1}, {"礻", 2}, {"衤", 2}, {"钅", 2}, {"犭", 1}, {"扌", 1}, {"纟", 2}, {"亻", 1}, {"艹", 1},
        {"卄", 1}, {"龶", 1}, {"⺊", 1}, {"𠂉", 1}, {"⺈", 1}, {"勹", 1}, {"爫", 4}, {"⺮", 4},
        {"大", -1}, {"龸", 3}, {"癶", 3}, {"疒", 2}, {"䒑", -1}, {"⺧", 2}, {"龵", 1}, {"覀", 1}, {"𠂇", 1}, {"ナ", 1},
        {"⺗", 4}, {"罒", 1}, {"氺", -1}, {"⻗", 4}, {"龰", -1}, {"主", 2}, {"𩵋", 1}, {"𠂆", 1}, {"⺁", 1},
        {"⺕", 1}, {"⺋", 1}, {"𧰨", 2}, {"⺶", 2}, {"镸", 1}, {"冎", 2}, {"コ", 1}, {"〣", 3}, {"方", -1}};
    return pieces.value(text, 0);
}

struct FormTable {
    QList<Form> forms;
    QHash<QChar, QList<int>> byFirstClass;
};

const FormTable &formTable(const QString &glyphDir)
{
    static const FormTable table = [&] {
        FormTable t;
        for (const RootChartEntry &e : rootChart()) {
            for (const RootForm &rf : e.forms) {
                int pieces = knownPieces(rf.text);
                QList<QList<QPointF>> shape;
                if (const auto g = loadHanziGlyph(glyphDir, rf.text)) {
                    const GlyphGeometry geo = glyphGeometry(*g);
                    QList<int> all;
                    for (int i = 0; i < geo.strokeCount(); ++i)
                        all << i;
                    if (pieces == 0)
                        pieces = geo.pieces(all);
                    if (geo.strokeCount() == parsePattern(rf.patterns.first()).classes().size())
                        shape = normalizedShape(geo.medians);
                }
                for (const QString &p : rf.patterns) {
                    const ParsedPattern parsed = parsePattern(p);
                    Form f;
                    f.entry = &e;
                    f.text = rf.text;
                    f.pieces = pieces;
                    f.penalty = parsed.rare ? 3 : 0;
                    f.pre = parsed.pre;
                    f.post = parsed.post;
                    f.letters = parsed.letters;
                    f.last = parsed.last;
                    // Every way of writing the form with as many strokes, in
                    // the same order (an enclosing 西's closing stroke last, as
                    // on its own), compares with its own glyph.
                    if (!shape.isEmpty() && parsed.classes() == parsePattern(rf.patterns.first()).classes())
                        f.shape = shape;
                    if (!parsed.compoundOnly)
                        t.byFirstClass[f.pre[0]] << int(t.forms.size());
                    t.forms << f;
                }
            }
        }
        // Compounds after the forms they name, so that their parts can point
        // at the first pattern of each part's form.
        for (const RootCompound &rc : rootCompounds()) {
            Form f;
            f.text = rc.text;
            f.pre = rc.pattern;
            for (const auto &[text, strokes] : rc.parts) {
                int formIndex = -1;
                for (int i = 0; i < t.forms.size() && formIndex < 0; ++i)
                    if (t.forms[i].text == text)
                        formIndex = i;
                Q_ASSERT(formIndex >= 0);
                f.parts << qMakePair(formIndex, strokes);
            }
            f.entry = t.forms[f.parts.first().first].entry;
            t.byFirstClass[f.pre[0]] << int(t.forms.size());
            t.forms << f;
        }
        return t;
    }();
    return table;
}

struct Placed {
    const Form *form = nullptr;
    QList<int> positions; // positions in the writing-order sequence
    bool inCompound = false; // placed as a part of a compound (兆's 儿 around 氺)
};

using Split = QList<Placed>;

struct Context {
    QString classes;        // stroke classes in the order Wubi reads them
    QString letters;        // cnchar-order stroke kinds, in the same order
    QList<int> strokeAt;    // position → hanzi-writer stroke index
    QString code;           // the dictionary's full code
    GlyphGeometry geometry; // indexed by hanzi-writer stroke
    const FormTable *table = nullptr;
    int maxRoots = 0;
    int passedOverDot = -1; // the position of a final 戈's dot, read before its 丿
    bool keysFree = false; // the fallback: the code's first keysKept keys, any others
    int keysKept = 0;
    QList<Split> found;
    QSet<QPair<quint64, int>> dead;
    QList<ComponentSplit> kept; // components that keep their own split
};

bool isFlowRoot(const Placed &p)
{
    const QString &r = p.form->entry->root;
    return r == QStringLiteral("辶") || r == QStringLiteral("廴");
}

QList<int> strokesOf(const Context &c, const Placed &p)
{
    QList<int> s;
    for (int pos : p.positions)
        s << c.strokeAt[pos];
    return s;
}

// A first root outside a later 辶 or 廴, above it or to its left (艹 over 连
// in 莲, 钅 beside 连 in 链): the 辶 holds only part of the character.
bool outsideFlow(const Context &c, const Placed &first, const Placed &flow)
{
    const QRectF a = c.geometry.box(strokesOf(c, first)), b = c.geometry.box(strokesOf(c, flow));
    return (a.center().y() > b.bottom() && a.width() > 0.6 * b.width()) || a.right() < b.left() + 60;
}

// The classes the identification code may name as the last stroke: the last
// stroke of the last root (of the root before 辶 or 廴), as written here and as
// the root is written on its own.
QList<QChar> lastStrokeClasses(const Context &c, const Split &split)
{
    const Placed *last = &split.last();
    // 辶 under a root that stands above it (艹 over 连 in 莲) holds only part
    // of the character: its own last stroke then ends the character.
    if (split.size() >= 2 && isFlowRoot(*last) && !outsideFlow(c, split.first(), *last))
        last = &split[split.size() - 2];
    if (!last->form->last.isNull())
        return {last->form->last};
    QList<QChar> out{c.classes[*std::max_element(last->positions.begin(), last->positions.end())]};
    // An enclosing root that closes the character (母's last dot) may name it.
    const int end = int(c.classes.size()) - 1;
    for (const Placed &p : split)
        if (!p.form->post.isEmpty() && p.positions.contains(end))
            out << c.classes[end];
    for (const RootForm &rf : last->form->entry->forms)
        if (rf.text == last->form->text)
            out << parsePattern(rf.patterns.first()).classes().back();
    out << parsePattern(last->form->entry->forms.first().patterns.first()).classes().back();
    return out;
}

bool identificationFits(const Context &c, const Split &split)
{
    const QChar id = c.code.back();
    if (positionOfKey(id) < 1 || positionOfKey(id) > 3)
        return false;
    return lastStrokeClasses(c, split).contains(zoneOfKey(id));
}

bool search(Context &c, quint64 mask, Split &split)
{
    const int n = int(c.classes.size());
    const quint64 full = n == 64 ? ~0ull : ((1ull << n) - 1);
    const int depth = int(split.size());
    if (depth == c.maxRoots) {
        if (mask != full)
            return false;
        if (!c.keysFree && c.maxRoots <= 3 && !identificationFits(c, split))
            return false;
        c.found << split;
        return true;
    }
    if (mask == full)
        return false;
    const int free = n - std::popcount(mask);
    if (free < c.maxRoots - depth)
        return false;
    if (c.dead.contains({mask, depth}))
        return false;
    if (c.found.size() > 2000)
        return false;

    int i = 0;
    while (mask & (1ull << i))
        ++i;
    auto keyFits = [&](const Form &f, int d) {
        if (c.keysFree)
            return d >= c.keysKept || d >= 3 || f.entry->key == c.code[d];
        if (d < 3)
            return f.entry->key == c.code[d];
        return d != c.maxRoots - 1 || f.entry->key == c.code[3];
    };

    bool any = false;
    auto freeRun = [&](int from, int len) {
        if (from + len > n)
            return false;
        for (int k = from; k < from + len; ++k)
            if (mask & (1ull << k))
                return false;
        return true;
    };
    auto classesAt = [&](int from, const QString &pattern) {
        return QStringView(c.classes).mid(from, pattern.size()) == pattern;
    };
    for (int fi : c.table->byFirstClass.value(c.classes[i])) {
        const Form &f = c.table->forms[fi];
        const int pl = int(f.pre.size());
        if (!f.parts.isEmpty()) {
            if (depth + f.parts.size() > c.maxRoots || !freeRun(i, pl) || !classesAt(i, f.pre))
                continue;
            bool fits = true;
            for (int p = 0; p < f.parts.size(); ++p)
                fits = fits && keyFits(c.table->forms[f.parts[p].first], depth + p);
            if (!fits)
                continue;
            quint64 m = mask;
            for (const auto &[formIndex, strokes] : f.parts) {
                QList<int> pos;
                for (int k : strokes) {
                    pos << i + k;
                    m |= 1ull << (i + k);
                }
                split << Placed{&c.table->forms[formIndex], pos, true};
            }
            any |= search(c, m, split);
            split.resize(depth);
            continue;
        }
        if (!keyFits(f, depth))
            continue;
        if (!freeRun(i, pl) || !classesAt(i, f.pre))
            continue;
        QList<int> pre;
        for (int k = i; k < i + pl; ++k)
            pre << k;
        if (f.post.isEmpty()) {
            quint64 m = mask;
            for (int k : pre)
                m |= 1ull << k;
            split << Placed{&f, pre};
            any |= search(c, m, split);
            split.removeLast();
            continue;
        }
        // An enclosing form: its closing run after at least one enclosed stroke,
        // with every stroke up to it still free.
        const int ql = int(f.post.size());
        for (int j = i + pl + 1; j + ql <= n; ++j) {
            if (!freeRun(i, j + ql - i))
                break;
            if (!classesAt(j, f.post))
                continue;
            quint64 m = mask;
            QList<int> pos = pre;
            for (int k = i; k < i + pl; ++k)
                m |= 1ull << k;
            for (int k = j; k < j + ql; ++k) {
                m |= 1ull << k;
                pos << k;
            }
            split << Placed{&f, pos};
            any |= search(c, m, split);
            split.removeLast();
        }
    }
    if (!any)
        c.dead.insert({mask, depth});
    return any;
}

// The shape of a two- or three-root character as the glyph shows it: left-right
// or top-bottom when the roots fall into two groups side by side or one above
// the other (touching allowed: 能散不连); otherwise mixed, as are two roots
// that cross, a single stroke joined to a root (天 自) and enclosures.
Shape estimateShape(const Context &c, const Split &split)
{
    const GlyphGeometry &g = c.geometry;
    QList<QList<int>> roots;
    for (const Placed &p : split)
        roots << strokesOf(c, p);
    const int k = int(roots.size());
    // Enclosed by 辶 廴 or by a root around all the others (国 区).
    QList<int> all;
    for (const QList<int> &r : roots)
        all += r;
    for (int i = 0; i < k; ++i) {
        // 辶 or 廴 around the roots before it; one beside it (谜's 讠) makes
        // the character left-right.
        if (isFlowRoot(split[i]) && (i == 0 || g.box(roots[0]).center().x() > g.box(roots[i]).left())
            && (i == 0 || !outsideFlow(c, split[0], split[i])))
            return Shape::Other;
        if (!split[i].form->post.isEmpty() && g.box(roots[i]).adjusted(-30, -30, 30, 30).contains(g.box(all)))
            return Shape::Other;
    }
    // A frame open at the bottom right (尸 广 厂 疒) that holds the rest of the
    // character, alone or under a dot: 房's 方 sits within the 尸 of 户. Beside
    // another root (沥 脏) the frame is one side of a left-right character.
    for (int i = 0; i + 1 < k && i < 2; ++i) {
        if (i == 1 && roots[0].size() > 1)
            break;
        static const QStringList frames{QStringLiteral("尸"), QStringLiteral("广"), QStringLiteral("厂"),
                                        QStringLiteral("疒")};
        if (!frames.contains(split[i].form->text))
            continue;
        QList<int> rest;
        for (int j = i + 1; j < k; ++j)
            rest += roots[j];
        // Half or more of what follows lies within the frame's box.
        const QRectF r = g.box(rest), within = g.box(roots[i]).intersected(r);
        if (within.width() * within.height() >= 0.5 * r.width() * r.height())
            return Shape::Other;
    }
    if (k == 2) {
        const Contact contact = g.contactBetween(roots[0], roots[1]);
        if (contact == Contact::Cross)
            return Shape::Other;
        if (contact == Contact::Touch && (roots[0].size() == 1 || roots[1].size() == 1))
            return Shape::Other;
    }
    // How much of the narrower of two spans the other covers.
    auto overlap = [](double a0, double a1, double b0, double b1) {
        const double common = std::min(a1, b1) - std::max(a0, b0);
        const double narrower = std::max(std::min(a1 - a0, b1 - b0), 1.0);
        return std::max(common, 0.0) / narrower;
    };
    // Side by side at some cut in reading order wins over one above the other
    // at another (舢: 丿 above 舟, but 丿 舟 beside 山).
    std::optional<Shape> found;
    for (int p = 1; p < k; ++p) {
        QList<int> first, second;
        for (int i = 0; i < k; ++i)
            (i < p ? first : second) += roots[i];
        const QRectF a = g.box(first), b = g.box(second);
        if (g.contactBetween(first, second) == Contact::Cross)
            continue;
        // y grows upwards: top() is a box's lowest point, bottom() its highest.
        if (a.center().x() < b.center().x() && overlap(a.left(), a.right(), b.left(), b.right()) < 0.4)
            return Shape::LeftRight;
        if (!found && a.center().y() > b.center().y() && overlap(a.top(), a.bottom(), b.top(), b.bottom()) < 0.4)
            found = Shape::TopBottom;
    }
    return found.value_or(Shape::Other);
}

// The distance from a point to a median line.
double distanceToLine(QPointF p, const QList<QPointF> &line)
{
    double best = 1e9;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QLineF seg(line[i - 1], line[i]);
        const QPointF d = seg.p2() - seg.p1();
        const double len2 = QPointF::dotProduct(d, d);
        const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - seg.p1(), d) / len2, 0.0, 1.0) : 0.0;
        best = std::min(best, QLineF(p, seg.p1() + t * d).length());
    }
    return best;
}

// How much a root's likeness to its form's own glyph counts: a poor likeness
// (distance 0.3) costs about a crossing.
constexpr double kShapeWeight = 1.0;
constexpr double kUnknownLikeness = 0.12;
// What taking a cell's variant (曰 for 日, ⺝ for 月) rather than its root costs.
constexpr double kVariantCost = 0.3;

// What a root costs whose strokes are of its classes but not of its shape (干
// over a vertical that crosses both strokes): more than a root more.
constexpr double kWrongShapeCost = 8;

// Forms of one key whose strokes are of the same classes but lie differently:
// 土 has the longer lower stroke, 士 the longer upper one; 龶's vertical rises
// above its top stroke, 王's does not; 𠂇's 丿 starts above its 一, 厂's at its
// left end. The cost of taking a form the glyph contradicts.
double formShapeCost(const Context &c, const Placed &p)
{
    const GlyphGeometry &g = c.geometry;
    const QString &t = p.form->text;
    // A form without a glyph of its own counts as a fair likeness.
    double cost = kShapeWeight * kUnknownLikeness;
    if (!p.form->shape.isEmpty() && p.form->parts.isEmpty()) {
        QList<QList<QPointF>> mine;
        for (int pos : p.positions)
            mine << g.medians[c.strokeAt[pos]];
        cost = kShapeWeight * shapeDistance(normalizedShape(mine), p.form->shape);
    }
    QList<int> horizontals, others;
    for (int pos : p.positions)
        (c.classes[pos] == 'g' ? horizontals : others) << c.strokeAt[pos];
    auto y = [&](int s) { return g.boxes[s].center().y(); };
    auto byHeight = [&](QList<int> l) {
        std::sort(l.begin(), l.end(), [&](int a, int b) { return y(a) > y(b); });
        return l;
    };
    if ((t == QStringLiteral("土") || t == QStringLiteral("士")) && horizontals.size() == 2) {
        const QList<int> h = byHeight(horizontals);
        // The vertical crosses the upper stroke; one at the strokes' left end
        // is 乍's 丨 beside its 二 (窄 榨: 𠂉 丨 二).
        if (others.size() == 1 && g.contact[others[0]][h[0]] != Contact::Cross)
            return cost + kWrongShapeCost;
        const bool topLonger = g.length(h[0]) > g.length(h[1]);
        return cost + (topLonger == (t == QStringLiteral("士")) ? 0 : 1);
    }
    if ((t == QStringLiteral("王") || t == QStringLiteral("龶")) && horizontals.size() == 3 && others.size() == 1) {
        const int top = byHeight(horizontals).first();
        const bool rises = g.boxes[others[0]].bottom() > y(top) + 40;
        return cost + (rises == (t == QStringLiteral("龶")) ? 0 : 1);
    }
    if ((t == QStringLiteral("厂") || t == QStringLiteral("𠂇") || t == QStringLiteral("ナ")) && horizontals.size() == 1
        && others.size() == 1) {
        const QPointF start = g.medians[others[0]].first();
        const bool above = start.y() > y(horizontals[0]) + 40;
        return cost + (above == (t != QStringLiteral("厂")) ? 0 : 1);
    }
    // 干's vertical starts at its upper stroke and runs through the lower one; a
    // vertical that crosses both (丰 in 奉, 聿 in 律) makes 二 and 丨, not 干,
    // and so does one that starts at the lower stroke (示 in 尉, 亍 in 衔).
    // 十's vertical crosses its stroke; one that only meets it (南's 干) is no 十.
    if (t == QStringLiteral("干") && horizontals.size() == 2 && others.size() == 1) {
        const QList<int> h = byHeight(horizontals);
        if (g.contact[others[0]][h[0]] != Contact::Touch)
            return cost + kWrongShapeCost;
    }
    if (t == QStringLiteral("十") && horizontals.size() == 1 && others.size() == 1
        && g.contact[others[0]][horizontals[0]] != Contact::Cross)
        return cost + kWrongShapeCost;
    // 丁's hook hangs from its 一; a vertical through a 一 is 干's below the
    // 一 it starts at (献 谳: 南's 丷 干 squeezed, not 䒑 丁).
    if (t == QStringLiteral("丁") && horizontals.size() == 1 && others.size() == 1
        && g.contact[others[0]][horizontals[0]] == Contact::Cross)
        return cost + kWrongShapeCost;
    // The strokes in writing order as the glyph draws them.
    QList<int> st;
    for (int pos : p.positions)
        st << c.strokeAt[pos];
    // 大's last stroke reaches out under the right end of its 一, as a 捺 or,
    // squeezed (知 蜘 衡), as a dot apart from the 丿; a dot well inside under
    // the 一 is a root of its own (戍 in 蔑: 厂 丶 乙 丿).
    if (t == QStringLiteral("大") && st.size() == 3
        && g.boxes[st[2]].right() < g.boxes[st[0]].left() + 0.7 * g.boxes[st[0]].width())
        return cost + kWrongShapeCost;
    // 用's middle vertical starts at the top of its frame; one that runs on
    // through the frame's top is 甫's long 丨 (甫 = 一 月 丨 丶).
    if (t == QStringLiteral("用") && st.size() == 5 && g.contact[st[4]][st[1]] == Contact::Cross)
        return cost + kWrongShapeCost;
    // 七's hook crosses its 一; one that only meets the 一 at its end is 匚
    // (牙 降: 匚 丨 丿).
    if (t == QStringLiteral("七") && st.size() == 2 && g.contact[st[0]][st[1]] != Contact::Cross)
        return cost + kWrongShapeCost;
    // 弋's dot sits above its 一, at the top right; 氐's dot below is a root of
    // its own (低 = 亻 𠂆 七 丶).
    if (t == QStringLiteral("弋") && st.size() == 3
        && g.boxes[st[2]].center().y() < g.boxes[st[0]].center().y())
        return cost + kWrongShapeCost;
    // 夂's 丿 is short, its 乛 hangs from the 丿's upper part; a long 丿 beside
    // a 乛 is 发's 丿 before 又 (拨 = 扌 乙 丿 又 丶).
    if (t == QStringLiteral("夂") && st.size() == 3 && g.length(st[0]) > 0.9 * g.length(st[1]))
        return cost + kWrongShapeCost;
    // 卜's dot leans on the middle of its vertical; a dot at the very top of a
    // long vertical is 甫's, beside 一 月 丨 (博 = 十 一 月 丨 丶 寸).
    if (t == QStringLiteral("卜") && st.size() == 2) {
        const QRectF v = g.boxes[st[0]];
        if (v.bottom() - g.boxes[st[1]].center().y() < 0.25 * v.height())
            return cost + kWrongShapeCost;
    }
    // 皿's bottom stroke reaches out beyond its frame; 罒's closes the frame
    // (德 听's 罒 under 十).
    if ((t == QStringLiteral("皿") || t == QStringLiteral("罒")) && st.size() == 5) {
        const bool wide = g.boxes[st[4]].width() > 1.15 * g.box(st.mid(0, 4)).width();
        return cost + (wide == (t == QStringLiteral("皿")) ? 0 : 1);
    }
    // ⺊'s 一 starts on its 丨 and runs to the right; a 一 that the 丨 stands on
    // or crosses is 丨 and 一 (遣's 中 over 一, 惠).
    if (t == QStringLiteral("⺊") && st.size() == 2
        && distanceToLine(g.medians[st[1]].first(), g.medians[st[0]]) > 45)
        return cost + kWrongShapeCost;
    // A 一 with a like 一 under it, both starting on the 丨, is the upper
    // stroke of 二 beside that 丨, not ⺊'s (叚 in 假: コ 丨 二 コ 又).
    if (t == QStringLiteral("⺊") && st.size() == 2) {
        const int next = p.positions.last() + 1;
        if (next < c.classes.size() && c.classes[next] == 'g') {
            const int h = c.strokeAt[next];
            const double ratio = g.length(h) / std::max(g.length(st[1]), 1.0);
            if (distanceToLine(g.medians[h].first(), g.medians[st[0]]) <= 45 && ratio > 0.6 && ratio < 1.6)
                return cost + kWrongShapeCost;
        }
    }
    // 五 is one piece, its 丨 running through the 𠃍; a 一 apart from the 口
    // under it is 一 and 口 (咸 in 减), a 丨 that only meets a 𠃍 below it is
    // 𠂤's (遣: 口 丨 一 丨 コ コ 辶).
    if (t == QStringLiteral("五") && st.size() == 4
        && (g.pieces(st) > 1 || g.contact[st[1]][st[2]] != Contact::Cross))
        return cost + kWrongShapeCost;
    // Forms of one key whose strokes are of the same kinds are told apart by
    // how the strokes stand: 人's second stroke starts on its 丿, 八's stands
    // apart (份's 分 is 八 刀; 介's top is 人, also squeezed in 界); 儿's second
    // stroke starts right of its 丿's top, 𠂆's under it (光 inside 辉 as on
    // its own; 氐); 犭's short 丿 crosses its long hook, 𠂆's meets its stroke
    // (乐 = 𠂆 小).
    if ((t == QStringLiteral("人") || t == QStringLiteral("八")) && st.size() == 2
        && (g.contact[st[0]][st[1]] == Contact::Apart && distanceToLine(g.medians[st[1]].first(), g.medians[st[0]]) > 50)
               != (t == QStringLiteral("八")))
        return cost + kWrongShapeCost;
    if ((t == QStringLiteral("犭") || t == QStringLiteral("𠂆")) && st.size() == 2
        && (g.contact[st[0]][st[1]] == Contact::Cross) != (t == QStringLiteral("犭")))
        return cost + kWrongShapeCost;
    if ((t == QStringLiteral("儿") || t == QStringLiteral("𠂆")) && st.size() == 2
        && (g.medians[st[1]].first().x() > g.medians[st[0]].first().x()) != (t == QStringLiteral("儿")))
        return cost + kWrongShapeCost;
    // 犬's dot stands at the upper right of its 大, above the 一; a dot below
    // the 一 is another component's (獠: 大 then 丷).
    if (t == QStringLiteral("犬") && st.size() == 4) {
        const QRectF bar = g.boxes[st[0]], dot = g.boxes[st[3]];
        if (dot.center().y() < bar.center().y() || dot.center().x() < bar.center().x())
            return cost + kWrongShapeCost;
    }
    // 上's 丨 stands on its long 一, which reaches out on both sides; 一s that
    // start at a 丨 and run to its right are 丨 and 二 (叚 in 假).
    if (t == QStringLiteral("上") && st.size() == 3) {
        const QRectF foot = g.boxes[st[2]];
        const QList<QPointF> &v = g.medians[st[0]];
        if (distanceToLine(v.last(), g.medians[st[2]]) > 60 || foot.left() > v.last().x() - 0.15 * foot.width())
            return cost + kWrongShapeCost;
    }
    // 乚 is one stroke; it takes a dot after it only where the code leaves
    // nothing else (尤 = 𠂇 乚), never where the strokes make 又 (叕).
    if (t == QStringLiteral("乚") && st.size() == 2)
        return cost + kWrongShapeCost;
    // 口's 丨 and 𠃍 both end where its closing 一 lies, also when the 一 is
    // written after what 囗 holds; a 丨 that runs on below it, or a 𠃍 that
    // ends half-way, is 𠂤's (遣: 口 丨 一 丨 コ コ).
    if ((t == QStringLiteral("口") || t == QStringLiteral("囗")) && st.size() == 3
        && std::max(distanceToLine(g.medians[st[0]].last(), g.medians[st[2]]),
                    distanceToLine(g.medians[st[1]].last(), g.medians[st[2]]))
               > 60)
        return cost + kWrongShapeCost;
    // コ's 𠃍 ends on the 一 that closes it, written next or after the
    // strokes the コ holds (鹿: 广 コ 〢 匕 匕).
    if (t == QStringLiteral("コ") && st.size() == 2 && distanceToLine(g.medians[st[0]].last(), g.medians[st[1]]) > 60)
        return cost + kWrongShapeCost;
    return cost;
}

// What one root more than the fewest costs: more than a crossing, less than a
// rare form.
constexpr double kExtraRootCost = 2.5;

// What a form costs whose stroke kinds differ from the character's strokes it
// takes (山 over the 冂 丨 of 巾, 犭 over the 儿 of 见): more than a crossing
// and a root more.
constexpr double kStrokeKindCost = 5;

// What a shape estimate costs that disagrees with the identification code: more
// than a root more, so that 作 (left-right, wthf) is 亻 𠂉 丨 二 and not 亻 𠂉 上,
// which would make it top-bottom.
constexpr double kShapeMismatchCost = 6;

// What a split costs that gives a stroke to one root while it makes the shape
// of another: more than a crossing and a step of 取大优先.
constexpr double kStrokeElsewhereCost = 4;

// A 十 whose vertical starts at a 一 of another root above it makes 干 with
// that 一 (南 幸: 丷 干, not 䒑 十), one that stands on a 一 below makes 土 or
// 士 (者: 土 丿 日, not 十 ナ 日). The 一 stays with its own root only where it
// starts or ends on a stroke of that root other than a dot (午 and 许: 𠂉 十; 阜: コ
// コ 十): then it makes that root's shape.
double strayStrokeCost(const Context &c, const Split &split, const QList<QList<int>> &roots)
{
    const GlyphGeometry &g = c.geometry;
    constexpr double kEndReach = 60;
    double cost = 0;
    for (int a = 0; a < split.size(); ++a) {
        // 二 whose upper stroke a 丨 of another root crosses and whose lower
        // stroke it stands on is the 一 一 of 土 or 士 around that 丨 (垂 睡).
        if (split[a].form->text == QStringLiteral("二") && roots[a].size() == 2) {
            QList<int> h = roots[a];
            std::sort(h.begin(), h.end(), [&](int x, int y) { return g.boxes[x].center().y() > g.boxes[y].center().y(); });
            for (int b = 0; b < split.size(); ++b)
                for (int pos : split[b].positions) {
                    const int v = c.strokeAt[pos];
                    if (b == a || c.classes[pos] != 'h' || g.contact[v][h[0]] != Contact::Cross
                        || g.contact[v][h[1]] != Contact::Touch)
                        continue;
                    if (distanceToLine(g.medians[v].last(), g.medians[h[1]]) <= kEndReach)
                        cost += kStrokeElsewhereCost;
                }
        }
        if (split[a].form->text != QStringLiteral("十") || roots[a].size() != 2)
            continue;
        int vertical = -1;
        for (int pos : split[a].positions)
            if (c.classes[pos] == 'h')
                vertical = c.strokeAt[pos];
        if (vertical < 0)
            continue;
        const QList<QPointF> &v = g.medians[vertical];
        const QPointF ends[2] = {v.first(), v.last()};
        for (int b = 0; b < split.size(); ++b) {
            if (b == a)
                continue;
            for (int pos : split[b].positions) {
                const int h = c.strokeAt[pos];
                if (c.classes[pos] != 'g' || g.contact[vertical][h] == Contact::Cross)
                    continue;
                bool atEnd = false;
                for (const QPointF &e : ends)
                    atEnd |= distanceToLine(e, g.medians[h]) <= kEndReach && e.x() > g.boxes[h].left() + 20
                             && e.x() < g.boxes[h].right() - 20;
                if (!atEnd)
                    continue;
                // Joined: an end of the 一 on another stroke of its root, or
                // the end of a turning stroke on the 一 (コ's 𠃍 closed by it).
                bool joined = false;
                for (int other : split[b].positions) {
                    const QList<QPointF> &o = g.medians[c.strokeAt[other]];
                    joined |= other != pos && c.classes[other] != 'y'
                              && (std::min(distanceToLine(g.medians[h].first(), o),
                                           distanceToLine(g.medians[h].last(), o))
                                      <= 45
                                  || (c.classes[other] == 'n' && distanceToLine(o.last(), g.medians[h]) <= 45));
                }
                if (!joined)
                    cost += kStrokeElsewhereCost;
            }
        }
    }
    return cost;
}

// A root comes from one component: its pieces are not kept apart by a stroke
// of another root (雅: 牙's 丿 and 隹's 亻 are no 彳, 牙's 亅 lies between
// them). Enclosing forms hold other roots by design and compounds (兆) name
// their parts.
double componentCost(const Context &c, const Split &split, const QList<QList<int>> &roots)
{
    const GlyphGeometry &g = c.geometry;
    double cost = 0;
    for (int a = 0; a < split.size(); ++a) {
        const QList<int> &r = roots[a];
        // Forms of three pieces and more, or of any number, stand around what
        // they hold (率's four dots around 幺, 小's dots around its 丨).
        const int formPieces = split[a].form->pieces;
        if (r.size() < 2 || split[a].inCompound || !split[a].form->post.isEmpty() || formPieces >= 3
            || formPieces < 0 || g.pieces(r) < 2)
            continue;
        // The pieces: strokes grouped by contact.
        QList<QList<int>> pieces;
        for (int s : r) {
            QList<int> joined{s};
            for (int i = int(pieces.size()) - 1; i >= 0; --i) {
                bool touches = false;
                for (int t : pieces[i])
                    touches |= g.contact[s][t] != Contact::Apart;
                if (touches)
                    joined += pieces.takeAt(i);
            }
            pieces << joined;
        }
        bool kept = false;
        for (int i = 0; i < pieces.size() && !kept; ++i)
            for (int j = i + 1; j < pieces.size() && !kept; ++j) {
                // The shortest bridge between the two pieces' median points.
                QLineF bridge;
                double best = 1e9;
                for (int s : pieces[i])
                    for (int t : pieces[j])
                        for (const QPointF &p : g.medians[s])
                            for (const QPointF &q : g.medians[t])
                                if (const double d = QLineF(p, q).length(); d < best) {
                                    best = d;
                                    bridge = QLineF(p, q);
                                }
                for (int b = 0; b < split.size() && !kept; ++b) {
                    if (b == a)
                        continue;
                    for (int s : roots[b])
                        for (qsizetype k = 1; k < g.medians[s].size() && !kept; ++k)
                            kept = bridge.intersects(QLineF(g.medians[s][k - 1], g.medians[s][k]), nullptr)
                                   == QLineF::BoundedIntersection;
                }
            }
        if (kept)
            cost += kWrongShapeCost / 2;
    }
    return cost;
}

// What a split costs that divides a shared component otherwise than the
// component's own split (光's 儿 read as 𠂆 inside 辉, 卢's 尸 broken into コ
// 丿 inside 垆): more than a crossing and a root more, less than a root
// without its shape.
constexpr double kOtherComponentSplitCost = 4;

RootUse rootUse(const Context &c, const Placed &p);

double keptSplitCost(const Context &c, const Split &split)
{
    if (c.kept.isEmpty())
        return 0;
    QList<RootUse> roots;
    for (const Placed &p : split)
        roots << rootUse(c, p);
    double cost = 0;
    for (const ComponentSplit &k : c.kept)
        if (!insideOneRoot(roots, k.strokes) && componentSplitText(roots, k.strokes) != k.split)
            cost += kOtherComponentSplitCost;
    return cost;
}

struct Scored {
    double score = 0;
    QString note;
};

Scored scoreSplit(const Context &c, const Split &split)
{
    const GlyphGeometry &g = c.geometry;
    Scored s;
    QList<QList<int>> roots;
    for (const Placed &p : split)
        roots << strokesOf(c, p);
    for (int a = 0; a < roots.size(); ++a) {
        const Form &f = *split[a].form;
        s.score += f.penalty + formShapeCost(c, split[a]);
        // A cell's variant only where the glyph clearly shows it.
        if (f.text != f.entry->root)
            s.score += kVariantCost;
        if (!f.letters.isEmpty()) {
            QString seen;
            for (int pos : split[a].positions)
                seen += c.letters[pos];
            if (seen != f.letters)
                s.score += kStrokeKindCost;
        }
        if (f.pieces > 0)
            s.score += 3 * std::abs(g.pieces(roots[a]) - f.pieces);
        for (int b = a + 1; b < roots.size(); ++b)
            if (g.contactBetween(roots[a], roots[b]) == Contact::Cross)
                s.score += 2;
    }
    s.score += strayStrokeCost(c, split, roots) + componentCost(c, split, roots) + keptSplitCost(c, split);
    // The passed-over dot of a final 戈 is a root of its own (减: 乙 丶 丿, no 乚).
    for (const Placed &p : split)
        if (p.positions.size() > 1 && p.positions.contains(c.passedOverDot))
            s.score += kWrongShapeCost;
    if (split.size() >= 2 && split.size() <= 3) {
        const int said = positionOfKey(c.code.back());
        const Shape est = estimateShape(c, split);
        if (int(est) != said) {
            s.score += kShapeMismatchCost;
            s.note = QStringLiteral("shape %1 by geometry, %2 by code").arg(int(est)).arg(said);
        }
    }
    // 取大优先: of otherwise equal splits, the one whose earlier roots are larger.
    double weight = 0.01;
    for (const Placed &p : split) {
        s.score -= weight * p.positions.size();
        weight /= 4;
    }
    return s;
}

// 取大优先, step by step in writing order: the next root is the largest that
// the next strokes make, as long as the rest still splits and gives the code.
// Of the plausible splits, those that share the roots before a step say how
// large the root at that step can be; a split pays for every stroke its root
// there falls short of it (许 讠 丿 干 against 讠 𠂉 十; 补 礻 冫 丨 丶 against
// 礻 冫 卜). A larger root counts only where it has its shape (a good likeness,
// no rare way of writing: 达's 大 and the dot of 辶 are no 犬) and where the
// roots after it differ (亠 𧘇 and 广 𧘇 in 衣 are one root 𧘇 drawn with or
// without its 丿, not a larger root). It weighs less than a crossing, so that
// 天 stays 一 大 and 生 丿 龶.
constexpr double kLargestFirstCost = 1.0;
// The splits 取大优先 compares: those whose roots, crossings and shape cost at
// most this much more than the best split's.
constexpr double kPlausibleMargin = 2.0;
// A root likeness (shape distance) good enough for 取大优先 to prefer it.
constexpr double kGoodLikeness = 0.15;

QByteArray prefixKey(const Split &split, int depth)
{
    QByteArray key;
    for (int d = 0; d < depth; ++d) {
        quint64 m = 0;
        for (int pos : split[d].positions)
            m |= 1ull << pos;
        key.append(reinterpret_cast<const char *>(&m), sizeof m);
    }
    return key;
}

// A root that 取大优先 may prefer at a step: its size and the root after it.
struct LargerRoot {
    QList<int> positions;
    QString next;
};

QHash<QByteArray, QList<LargerRoot>> largerRoots(const Context &c, const QList<Split> &splits)
{
    QHash<QByteArray, QList<LargerRoot>> out;
    for (const Split &s : splits)
        for (int d = 0; d < s.size(); ++d)
            if (s[d].form->penalty == 0 && formShapeCost(c, s[d]) <= kGoodLikeness)
                out[prefixKey(s, d)] << LargerRoot{s[d].positions,
                                                   d + 1 < s.size() ? s[d + 1].form->entry->root : QString()};
    return out;
}

int largestFirstShortfall(const Context &c, const Split &split,
                          const QHash<QByteArray, QList<LargerRoot>> &larger)
{
    int shortfall = 0;
    for (int d = 0; d < split.size(); ++d) {
        const QList<int> &mine = split[d].positions;
        const QString next = d + 1 < split.size() ? split[d + 1].form->entry->root : QString();
        qsizetype most = mine.size();
        for (const LargerRoot &l : larger.value(prefixKey(split, d))) {
            // The same next root drawn with or without a stroke, unless this
            // split needs a rare way of writing it for that (兼's 彐 with 䒑's 一).
            if (l.positions.size() <= most
                || (l.next == next && !next.isEmpty() && split[d + 1].form->penalty == 0))
                continue;
            // The strokes the larger root adds join this one's: 卜's dot on
            // its 丨, 𠂉's 一 on its 丿; not a dot of the next component (遇's
            // two dots are no 冫, 带's 冖 and the 丨 of 巾 no 礻).
            QList<int> mineStrokes, added;
            for (int pos : l.positions)
                (mine.contains(pos) ? mineStrokes : added) << c.strokeAt[pos];
            if (c.geometry.contactBetween(mineStrokes, added) != Contact::Apart)
                most = l.positions.size();
        }
        shortfall += int(most - mine.size());
    }
    return shortfall;
}

RootUse rootUse(const Context &c, const Placed &p)
{
    QList<int> strokes = strokesOf(c, p);
    std::sort(strokes.begin(), strokes.end());
    return RootUse{p.form->text, p.form->entry->key, p.form->entry->column, strokes};
}

// The whole character as one root: a key name, a character root or a single
// stroke, when the code says so.
std::optional<Decomposition> wholeCharacter(const QString &ch, const Context &c)
{
    const RootChartEntry *e = findRoot(ch);
    if (!e)
        return std::nullopt;
    bool fits = false;
    if (e->keyName())
        fits = c.code == keyNameCode(e->key);
    if (c.classes.size() == 1)
        fits = c.code == singleStrokeCode(c.classes[0]);
    if (!fits && c.classes.size() >= 2)
        fits = c.code == characterRootCode(e->key, c.classes);
    // Or as the chart writes the root (乃 丿乙, 方 ending in 乙).
    for (const RootForm &rf : e->forms) {
        for (const QString &pattern : rf.patterns) {
            const ParsedPattern parsed = parsePattern(pattern);
            QString classes = parsed.classes();
            if (fits || rf.text != ch || classes.size() != c.classes.size())
                continue;
            if (!parsed.last.isNull() && classes.size() > 2)
                classes.back() = parsed.last;
            fits = c.code == characterRootCode(e->key, classes);
        }
    }
    if (!fits)
        return std::nullopt;
    Decomposition d;
    QList<int> all;
    for (int i = 0; i < c.strokeAt.size(); ++i)
        all << i;
    d.roots << RootUse{ch, e->key, e->column, all};
    d.coded << 0;
    d.code = c.code;
    return d;
}

// Searches the splits that give the code: of the fewest roots, and of one
// more (a split with an extra root may still be the better one when the
// shorter one needs a rare form). Returns the fewest, 0 when none.
int splitsForCode(Context &c)
{
    const int n = int(c.classes.size());
    const int minRoots = c.code.size() == 3 ? 2 : 3;
    const int maxRoots = c.code.size() == 3 ? 2 : n;
    // Splits that keep a component's own split may take two roots more (瓦's
    // 一 乙 where 匕 would be one root fewer).
    const int more = c.kept.isEmpty() ? 1 : 2;
    int fewest = 0;
    for (int k = minRoots; k <= maxRoots && c.code.size() >= 3 && (fewest == 0 || k <= fewest + more); ++k) {
        c.maxRoots = k;
        c.dead.clear();
        Split split;
        search(c, 0, split);
        if (fewest == 0 && !c.found.isEmpty())
            fewest = k;
    }
    return fewest;
}

} // namespace

Decomposer::Decomposer(const Inputs &inputs)
    : m_glyphDir(inputs.hanziWriterDir())
    , m_dictionary(loadWubiDictionary(inputs.wubiDictionary))
    , m_orders(loadStrokeOrders(inputs.cncharOrderScript()))
{
}

Decomposition Decomposer::decompose(const QString &ch) const
{
    return decompose(ch, {});
}

Decomposition Decomposer::decompose(const QString &ch, const QList<ComponentSplit> &kept) const
{
    // The glyph's strokes paired anew where their order differs, unless only
    // the pairing by index gives the dictionary's code.
    const Decomposition d = split(ch, kept, false);
    const QString full = m_dictionary.fullCode(ch);
    if (!d.roots.isEmpty() && d.code != full) {
        const Decomposition byIndex = split(ch, kept, true);
        if (byIndex.code == full)
            return byIndex;
    }
    return d;
}

Decomposition Decomposer::split(const QString &ch, const QList<ComponentSplit> &kept, bool pairByIndex) const
{
    Decomposition d;
    QString letters = m_orders.letters.value(ch);
    QString sourceNote;
    const auto glyph = loadHanziGlyph(m_glyphDir, ch);
    Context c;
    c.kept = kept;
    c.code = m_dictionary.fullCode(ch);
    if (!glyph || c.code.isEmpty()) {
        d.flag = QStringLiteral("no glyph or no code");
        return d;
    }
    c.table = &formTable(m_glyphDir);
    c.geometry = glyphGeometry(*glyph);
    c.classes = classTextToLetters(m_orders.classes(ch));
    if (!letters.isEmpty() && c.classes.size() != glyph->strokes.size()) {
        sourceNote = QStringLiteral("cnchar-order has %1 strokes, the glyph %2").arg(c.classes.size()).arg(glyph->strokes.size());
        letters.clear();
        c.classes.clear();
    }
    if (letters.isEmpty()) {
        // Not in cnchar-order (mostly radicals such as 氵 饣): classes from the
        // shapes of the strokes, no stroke kinds.
        // A root of the chart written alone takes the chart's own pattern.
        if (const RootChartEntry *e = findRoot(ch)) {
            for (const RootForm &rf : e->forms)
                if (rf.text == ch && c.classes.isEmpty()) {
                    const QString own = parsePattern(rf.patterns.first()).classes();
                    if (own.size() == glyph->strokes.size())
                        c.classes = own;
                }
        }
        if (c.classes.isEmpty())
            for (const QList<QPointF> &m : c.geometry.medians)
                c.classes += strokeClassOfMedian(m);
        letters = QString(c.classes.size(), ' ');
        sourceNote += (sourceNote.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("stroke classes from the glyph");
    }
    c.letters = letters;
    if (pairByIndex)
        for (int i = 0; i < c.classes.size(); ++i)
            c.strokeAt << i;
    else
        c.strokeAt = pairWithGlyph(c.classes, c.letters, c.geometry);
    if (c.classes.size() > 60) {
        d.flag = QStringLiteral("too many strokes");
        return d;
    }
    // The dot of a final 戈 or 戋 is passed over: Wubi reads it before the 丿.
    // So is the dot inside a final 瓦 (横折, 竖提 ending in 乚, dot), read
    // before its 乚: 瓦 = 一 乙 丶 乚, and 乚 keeps its one stroke.
    if (letters.endsWith(QLatin1String("ysk")) || letters.endsWith(QLatin1String("hok"))) {
        const int n = int(c.classes.size());
        std::swap(c.classes[n - 1], c.classes[n - 2]);
        std::swap(c.letters[n - 1], c.letters[n - 2]);
        std::swap(c.strokeAt[n - 1], c.strokeAt[n - 2]);
        c.passedOverDot = n - 2;
    }

    if (auto whole = wholeCharacter(ch, c)) {
        whole->flag = sourceNote;
        return *whole;
    }

    const int n = int(c.classes.size());
    int fewest = splitsForCode(c);
    if (fewest == 0 && !sourceNote.contains(QStringLiteral("from the glyph"))) {
        // cnchar-order names a stroke's kind wrongly now and then (德's 十 with
        // a 丿): try the classes the glyph's own strokes show.
        const QString cnchar = c.classes;
        for (int i = 0; i < n; ++i)
            c.classes[i] = strokeClassOfMedian(c.geometry.medians[c.strokeAt[i]]);
        if (c.classes != cnchar)
            fewest = splitsForCode(c);
        if (fewest > 0)
            sourceNote += (sourceNote.isEmpty() ? QString() : QStringLiteral(", "))
                          + QStringLiteral("stroke classes from the glyph where cnchar-order gives no split");
        else
            c.classes = cnchar;
    }
    // Where every split found so far needs a root without its shape, the
    // splits of two roots more are searched as well: 减 is 冫 厂 一 口 乙 丶 丿,
    // not 冫 厂 五 乚 丿.
    if (fewest > 0 && fewest + 2 <= n && c.code.size() == 4) {
        bool allWrong = true;
        for (const Split &s : c.found) {
            bool wrong = false;
            for (const Placed &p : s)
                wrong |= formShapeCost(c, p) >= kWrongShapeCost
                         || (p.positions.size() > 1 && p.positions.contains(c.passedOverDot));
            allWrong &= wrong;
        }
        if (allWrong) {
            c.maxRoots = fewest + 2;
            c.dead.clear();
            Split split;
            search(c, 0, split);
        }
    }
    const bool fallback = c.found.isEmpty();
    if (fallback && !m_codeExceptions) {
        d.flag = sourceNote + (sourceNote.isEmpty() ? QString() : QStringLiteral("; "))
                 + QStringLiteral("no split gives the dictionary's code (not searched further)");
        return d;
    }
    if (fallback) {
        // The dictionary's code and the splitting rules disagree (夔 蔻 靥):
        // the split the rules choose that keeps as many of the code's first
        // keys as can be kept, of the fewest roots and of one or two more,
        // flagged as a code exception.
        c.keysFree = true;
        for (c.keysKept = 3; c.keysKept >= 0 && c.found.isEmpty(); --c.keysKept)
            for (int k = 1; k <= n && c.found.isEmpty(); ++k) {
                c.maxRoots = k;
                c.dead.clear();
                Split split;
                search(c, 0, split);
            }
        ++c.keysKept;
        fewest = c.found.isEmpty() ? 0 : int(c.found.first().size());
        for (int k = fewest + 1; fewest > 0 && k <= std::min(n, fewest + 2); ++k) {
            c.maxRoots = k;
            c.dead.clear();
            Split split;
            search(c, 0, split);
        }
    }

    if (c.found.isEmpty()) {
        d.flag = QStringLiteral("no split at all");
        return d;
    }
    // Every split's own score first; 取大优先 then weighs each split against
    // the plausible ones (those not far behind the best).
    QList<Scored> scored;
    double bestBase = 0;
    for (const Split &s : c.found) {
        Scored sc = scoreSplit(c, s);
        sc.score += kExtraRootCost * (s.size() - fewest);
        bestBase = scored.isEmpty() ? sc.score : std::min(bestBase, sc.score);
        scored << sc;
    }
    QList<Split> plausible;
    for (int i = 0; i < c.found.size(); ++i)
        if (scored[i].score <= bestBase + kPlausibleMargin)
            plausible << c.found[i];
    const QHash<QByteArray, QList<LargerRoot>> larger = largerRoots(c, plausible);
    const Split *best = nullptr;
    Scored bestScore;
    for (int i = 0; i < c.found.size(); ++i) {
        const Split &s = c.found[i];
        Scored sc = scored[i];
        sc.score += kLargestFirstCost * largestFirstShortfall(c, s, larger);
        if (!best || sc.score < bestScore.score) {
            best = &s;
            bestScore = sc;
        }
    }
    // Roots in reading order; a passed-over 戈 dot is a root of its own that
    // comes before the 丿 and, being in the middle, is not coded.
    for (const Placed &p : *best)
        d.roots << rootUse(c, p);
    const int k = int(d.roots.size());
    for (int i = 0; i < std::min(k, 3); ++i)
        d.coded << i;
    if (k >= 4)
        d.coded << k - 1;
    for (int i : d.coded)
        d.code += d.roots[i].key;
    if (k <= 3) {
        // The identification key: the last stroke's zone at the shape's position.
        const QList<QChar> last = lastStrokeClasses(c, *best);
        const QChar said = c.code.back();
        const QChar zone = last.contains(zoneOfKey(said)) ? zoneOfKey(said) : last.first();
        const int shape = fallback ? int(estimateShape(c, *best)) : positionOfKey(said);
        d.code += identificationKey(zone, Shape(shape));
    }
    QStringList notes{sourceNote,
                      fallback ? QStringLiteral("code exception: no split gives the dictionary's code; the split by the rules shown")
                               : bestScore.note};
    notes.removeAll(QString());
    d.flag = notes.join(QStringLiteral("; "));
    return d;
}

namespace {

// Runs split(i) for every i below n, the indices shared out among the
// machine's cores: characters are independent.
template <typename F>
void forEachParallel(int n, F split)
{
    const int workers = std::clamp(int(std::thread::hardware_concurrency()), 1, 4);
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w)
        threads.emplace_back([&, w] {
            for (int i = w; i < n; i += workers)
                split(i);
        });
    for (std::thread &t : threads)
        t.join();
}

} // namespace

QHash<QString, Decomposition> decomposeAll(const Inputs &inputs, const CharacterSet &set, bool codeExceptions)
{
    Decomposer decomposer(inputs);
    decomposer.setCodeExceptions(codeExceptions);
    const QStringList &chars = set.codeOrder;
    const int n = int(chars.size());
    std::vector<Decomposition> results(size_t(n), Decomposition{});
    forEachParallel(n, [&](int i) { results[size_t(i)] = decomposer.decompose(chars[i]); });
    QHash<QString, Decomposition> first;
    for (int i = 0; i < n; ++i)
        first.insert(chars[i], results[size_t(i)]);

    // One component, one split: the characters that divide a shared component
    // otherwise than its own split are split again, keeping it where the code
    // allows.
    const ComponentTable table = loadComponentTable(inputs.hanziDataDir() + "/cjk-decomp.txt.js");
    const QHash<QString, QString> own
        = componentOwnSplits(chars, table, decomposer.strokeOrders(), decomposer.dictionary(), first);
    std::vector<QList<ComponentSplit>> kept{size_t(n)};
    QList<int> again;
    for (int i = 0; i < n; ++i) {
        const Decomposition &d = results[size_t(i)];
        kept[size_t(i)] = componentSplitsIn(chars[i], d, table, decomposer.strokeOrders(), own);
        for (const ComponentSplit &k : kept[size_t(i)])
            if (!insideOneRoot(d.roots, k.strokes) && componentSplitText(d.roots, k.strokes) != k.split) {
                again << i;
                break;
            }
    }
    forEachParallel(int(again.size()), [&](int j) {
        const int i = again[j];
        results[size_t(i)] = decomposer.decompose(chars[i], kept[size_t(i)]);
    });

    QHash<QString, Decomposition> out;
    for (int i = 0; i < n; ++i)
        out.insert(chars[i], results[size_t(i)]);
    return out;
}

} // namespace zu::datagen
