#include "decompose/StrokeGeometry.h"

#include <QHash>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace zu::datagen {

namespace {

// Median lines stop short of the stroke's outline ends; two strokes whose
// medians come this close are drawn touching.
constexpr double kTouchDistance = 60.0;
// A meeting point this close to a median's end is a touch (a T or an L), not a
// crossing.
constexpr double kEndMargin = 45.0;

double pointSegmentDistance(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    double t = len2 > 0 ? QPointF::dotProduct(p - a, ab) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return QLineF(p, a + t * ab).length();
}

double segmentDistance(QPointF a, QPointF b, QPointF c, QPointF d)
{
    QPointF x;
    if (QLineF(a, b).intersects(QLineF(c, d), &x) == QLineF::BoundedIntersection)
        return 0.0;
    return std::min({pointSegmentDistance(a, c, d), pointSegmentDistance(b, c, d),
                     pointSegmentDistance(c, a, b), pointSegmentDistance(d, a, b)});
}

// Distance along a polyline from its nearer end to the point nearest p.
double distanceFromEnds(const QList<QPointF> &line, QPointF p)
{
    double total = 0;
    for (qsizetype i = 1; i < line.size(); ++i)
        total += QLineF(line[i - 1], line[i]).length();
    double best = 1e9, along = 0, bestAlong = 0;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QLineF seg(line[i - 1], line[i]);
        const double d = pointSegmentDistance(p, seg.p1(), seg.p2());
        if (d < best) {
            best = d;
            bestAlong = along + QLineF(seg.p1(), p).length();
        }
        along += seg.length();
    }
    return std::min(bestAlong, total - bestAlong);
}

} // namespace

Contact strokeContact(const QList<QPointF> &a, const QList<QPointF> &b)
{
    if (a.isEmpty() || b.isEmpty())
        return Contact::Apart;
    double nearest = 1e9;
    bool crossing = false;
    auto segments = [](const QList<QPointF> &l) {
        QList<QLineF> s;
        for (qsizetype i = 1; i < l.size(); ++i)
            s << QLineF(l[i - 1], l[i]);
        if (s.isEmpty())
            s << QLineF(l[0], l[0]);
        return s;
    };
    const QList<QLineF> sa = segments(a), sb = segments(b);
    for (const QLineF &p : sa) {
        for (const QLineF &q : sb) {
            QPointF x;
            if (p.intersects(q, &x) == QLineF::BoundedIntersection) {
                nearest = 0;
                if (distanceFromEnds(a, x) > kEndMargin && distanceFromEnds(b, x) > kEndMargin)
                    crossing = true;
            } else {
                nearest = std::min(nearest, segmentDistance(p.p1(), p.p2(), q.p1(), q.p2()));
            }
        }
    }
    if (crossing)
        return Contact::Cross;
    return nearest <= kTouchDistance ? Contact::Touch : Contact::Apart;
}

QRectF GlyphGeometry::box(const QList<int> &strokes) const
{
    QRectF r;
    for (int s : strokes)
        r = r.isNull() ? boxes[s] : r.united(boxes[s]);
    return r;
}

Contact GlyphGeometry::contactBetween(const QList<int> &a, const QList<int> &b) const
{
    Contact best = Contact::Apart;
    for (int i : a)
        for (int j : b)
            best = std::max(best, contact[i][j]);
    return best;
}

int GlyphGeometry::pieces(const QList<int> &strokes) const
{
    QList<int> group(strokes.size());
    for (int i = 0; i < group.size(); ++i)
        group[i] = i;
    auto find = [&](int i) {
        while (group[i] != i)
            i = group[i] = group[group[i]];
        return i;
    };
    for (int i = 0; i < strokes.size(); ++i)
        for (int j = i + 1; j < strokes.size(); ++j)
            if (contact[strokes[i]][strokes[j]] != Contact::Apart)
                group[find(i)] = find(j);
    int count = 0;
    for (int i = 0; i < group.size(); ++i)
        count += find(i) == i;
    return count;
}

double GlyphGeometry::length(int stroke) const
{
    double total = 0;
    const QList<QPointF> &m = medians[stroke];
    for (qsizetype i = 1; i < m.size(); ++i)
        total += QLineF(m[i - 1], m[i]).length();
    return total;
}

GlyphGeometry glyphGeometry(const HanziGlyph &glyph)
{
    GlyphGeometry g;
    for (const HanziStroke &s : glyph.strokes) {
        g.medians << s.median;
        double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
        for (QPointF p : s.median) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            bottom = std::min(bottom, p.y());
            top = std::max(top, p.y());
        }
        // y grows upwards: top() of the rectangle is the lowest point.
        g.boxes << (s.median.isEmpty() ? QRectF() : QRectF(left, bottom, right - left + 0.001, top - bottom + 0.001));
    }
    const int n = g.strokeCount();
    g.contact = QList<QList<Contact>>(n, QList<Contact>(n, Contact::Apart));
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            g.contact[i][j] = g.contact[j][i] = strokeContact(g.medians[i], g.medians[j]);
    return g;
}

QList<QList<QPointF>> normalizedShape(const QList<QList<QPointF>> &medians, int points)
{
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    for (const QList<QPointF> &m : medians)
        for (QPointF p : m) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            bottom = std::min(bottom, p.y());
            top = std::max(top, p.y());
        }
    const QRectF box(left, bottom, right - left, top - bottom);
    // A flat shape (一, 二) keeps its other axis at a sensible scale.
    const double w = std::max({box.width(), 0.25 * box.height(), 1.0});
    const double h = std::max({box.height(), 0.25 * box.width(), 1.0});
    QList<QList<QPointF>> out;
    for (const QList<QPointF> &m : medians) {
        QList<double> at{0};
        for (qsizetype i = 1; i < m.size(); ++i)
            at << at.last() + QLineF(m[i - 1], m[i]).length();
        QList<QPointF> r;
        for (int k = 0; k < points; ++k) {
            const double d = at.last() * k / std::max(points - 1, 1);
            qsizetype i = 1;
            while (i < m.size() - 1 && at[i] < d)
                ++i;
            QPointF p = m.first();
            if (m.size() > 1) {
                const double span = at[i] - at[i - 1];
                const double t = span > 0 ? std::clamp((d - at[i - 1]) / span, 0.0, 1.0) : 0.0;
                p = m[i - 1] + t * (m[i] - m[i - 1]);
            }
            r << QPointF((p.x() - box.left()) / w, (p.y() - box.top()) / h);
        }
        out << r;
    }
    return out;
}

double shapeDistance(const QList<QList<QPointF>> &a, const QList<QList<QPointF>> &b)
{
    double sum = 0;
    int count = 0;
    for (qsizetype s = 0; s < std::min(a.size(), b.size()); ++s)
        for (qsizetype k = 0; k < std::min(a[s].size(), b[s].size()); ++k) {
            sum += QLineF(a[s][k], b[s][k]).length();
            ++count;
        }
    return count ? sum / count : 0.0;
}

namespace {

// The median with its corners kept and its gentle curves straightened
// (Douglas-Peucker: a point stays when it lies farther than tolerance from the
// chord of its stretch).
void simplifyMedian(const QList<QPointF> &m, qsizetype from, qsizetype to, double tolerance, QList<QPointF> &out)
{
    const QLineF chord(m[from], m[to]);
    double farthest = -1;
    qsizetype at = from;
    for (qsizetype i = from + 1; i < to; ++i) {
        const QPointF d = m[i] - m[from];
        const double distance = chord.length() < 1e-9
                                    ? QLineF(m[from], m[i]).length()
                                    : std::abs(chord.dx() * d.y() - chord.dy() * d.x()) / chord.length();
        if (distance > farthest) {
            farthest = distance;
            at = i;
        }
    }
    if (farthest > tolerance) {
        simplifyMedian(m, from, at, tolerance, out);
        simplifyMedian(m, at, to, tolerance, out);
    } else {
        out << m[to];
    }
}

double turnBetween(const QLineF &a, const QLineF &b)
{
    const double t = a.angleTo(b);
    return std::min(t, 360 - t);
}

// The direction of the median's last 30 % of length: where a stroke ends up
// heading (a 丿 that starts upright bends left there).
QPointF endDirection(const QList<QPointF> &m, double total)
{
    double walked = 0;
    for (qsizetype i = 0; i + 1 < m.size(); ++i) {
        const double length = QLineF(m[i], m[i + 1]).length();
        if (walked + length >= 0.7 * total && length > 0) {
            const QPointF at = m[i] + (m[i + 1] - m[i]) * ((0.7 * total - walked) / length);
            return m.last() - at;
        }
        walked += length;
    }
    return QPointF(0, -1);
}

} // namespace

QChar strokeClassOfMedian(const QList<QPointF> &median)
{
    if (median.size() < 2)
        return 'y';
    // The package's medians begin with a short lead-in where the brush lands.
    QList<QPointF> m = median;
    if (m.size() > 2 && QLineF(m[0], m[1]).length() < 50)
        m.removeFirst();
    double total = 0;
    for (qsizetype i = 0; i + 1 < m.size(); ++i)
        total += QLineF(m[i], m[i + 1]).length();

    // Legs: the simplified median's pieces, neighbours that turn less than
    // 55 degrees joined.
    QList<QPointF> corners{m.first()};
    simplifyMedian(m, 0, m.size() - 1, std::max(25.0, 0.1 * total), corners);
    QList<QLineF> legs;
    for (qsizetype i = 1; i < corners.size(); ++i) {
        const QLineF piece(corners[i - 1], corners[i]);
        if (!legs.isEmpty() && turnBetween(legs.last(), piece) < 55)
            legs.last().setP2(piece.p2());
        else
            legs << piece;
    }
    // A short last leg is a hook; a vertical's left hook (亅) may be longer.
    std::optional<QLineF> hook;
    if (legs.size() >= 2 && legs.last().length() < 0.25 * total) {
        hook = legs.takeLast();
    } else if (legs.size() == 2 && legs.last().length() < 0.35 * total && legs.first().dy() < 0
               && std::abs(legs.first().dx()) < 0.4 * std::abs(legs.first().dy()) && legs.last().dx() < 0) {
        return 'h';
    }
    if (legs.size() >= 2)
        return 'n'; // a stroke that turns: 乙
    const double dx = legs.first().dx(), dy = legs.first().dy(); // y up
    if (hook) {
        if (dy < 0 && std::abs(dx) < 0.5 * std::abs(dy))
            return hook->dx() < 0 ? 'h' : 'n'; // 亅 is of the 丨 class; a vertical turning right is 乙
        if ((dx > 0 && std::abs(dy) < 0.5 * dx) || (dx < 0 && dy < 0))
            return 'n'; // 乛, and a 丿 that turns
        if (dx > 0 && dy < 0)
            return hook->dy() > 0 ? 'n' : 'y'; // 斜钩 ends rising; a 捺 tail does not
    }
    if (dx > 0 && dy >= -0.25 * dx && std::abs(dy) < 0.7 * dx)
        return 'g';
    if (dx > 0 && dy > 0)
        return 'g'; // a rising stroke: 提
    if (dy < 0 && std::abs(dx) < 0.4 * std::abs(dy)) {
        if (total < 190 && dx < -0.18 * std::abs(dy))
            return 'y'; // a short, slightly leftward stroke: the left dot of 小 忄 灬
        const QPointF end = endDirection(m, total);
        return end.x() < 0 && std::abs(end.x()) > 0.5 * std::abs(end.y()) ? 't' : 'h';
    }
    if (dx < 0)
        return total >= 110 || std::abs(dx) > 1.5 * std::abs(dy) ? 't' : 'y';
    return 'y';
}

namespace {

// Whether a glyph stroke plainly cannot be a stroke of this cnchar-order kind:
// a straight stroke that runs the wrong way for a 丿 (s), 捺 (l), 提 (i), 横
// (j) or 竖 (f), a 捺 as short as a dot, a dot as long as a 捺. Turning
// strokes vary too much to judge.
bool contradicts(QChar kind, const QList<QPointF> &median)
{
    if (median.size() < 2)
        return false;

    const QPointF d = median.last() - median.first(); // y up
    constexpr double slack = 30;
    double length = 0;
    for (qsizetype k = 1; k < median.size(); ++k)
        length += QLineF(median[k - 1], median[k]).length();
    switch (kind.unicode()) {
    case 's': return d.x() > 0;
    case 'l': return d.x() < 0.4 * std::abs(d.y()) || d.y() > slack || length < 200; // a 捺 sweeps right, a dot is short
    case 'k': return length > 350;
    case 'i': return d.x() < -slack || d.y() < -slack;
    case 'j': return d.x() < slack || std::abs(d.y()) > d.x();
    case 'f': return std::abs(d.x()) > std::abs(d.y()) || d.y() > 0;
    default: return false;
    }
}

// The assignment of rows to columns of least total cost (Hungarian method).
QList<int> leastCostAssignment(const QList<QList<double>> &cost)
{
    const int n = int(cost.size());
    std::vector<double> u(size_t(n) + 1), v(size_t(n) + 1);
    std::vector<int> p(size_t(n) + 1), way(size_t(n) + 1);
    for (int i = 1; i <= n; ++i) {
        p[0] = i;
        int j0 = 0;
        std::vector<double> minv(size_t(n) + 1, 1e18);
        std::vector<char> used(size_t(n) + 1, 0);
        do {
            used[size_t(j0)] = 1;
            const int i0 = p[size_t(j0)];
            double delta = 1e18;
            int j1 = 0;
            for (int j = 1; j <= n; ++j) {
                if (used[size_t(j)])
                    continue;
                const double cur = cost[i0 - 1][j - 1] - u[size_t(i0)] - v[size_t(j)];
                if (cur < minv[size_t(j)]) {
                    minv[size_t(j)] = cur;
                    way[size_t(j)] = j0;
                }
                if (minv[size_t(j)] < delta) {
                    delta = minv[size_t(j)];
                    j1 = j;
                }
            }
            for (int j = 0; j <= n; ++j) {
                if (used[size_t(j)]) {
                    u[size_t(p[size_t(j)])] += delta;
                    v[size_t(j)] -= delta;
                } else {
                    minv[size_t(j)] -= delta;
                }
            }
            j0 = j1;
        } while (p[size_t(j0)] != 0);
        do {
            const int j1 = way[size_t(j0)];
            p[size_t(j0)] = p[size_t(j1)];
            j0 = j1;
        } while (j0 != 0);
    }
    QList<int> out(n);
    for (int j = 1; j <= n; ++j)
        out[p[size_t(j)] - 1] = j - 1;
    return out;
}

} // namespace

QList<int> pairWithGlyph(const QString &classes, const QString &letters, const GlyphGeometry &geometry)
{
    const int n = int(classes.size());
    QList<int> identity;
    for (int i = 0; i < n; ++i)
        identity << i;
    if (geometry.strokeCount() != n || letters.size() != n)
        return identity;
    int against = 0;
    for (int i = 0; i < n; ++i)
        against += contradicts(letters[i], geometry.medians[i]);
    // One stroke drawn oddly is the glyph's own way of writing it, not another
    // order.
    if (against < 2)
        return identity;
    // Each stroke with a glyph stroke of its class that runs its way, near
    // its own place in the order.
    QList<QList<double>> cost(n, QList<double>(n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            cost[i][j] = 10.0 * contradicts(letters[i], geometry.medians[j])
                         + 0.3 * (strokeClassOfMedian(geometry.medians[j]) != classes[i]) + 0.1 * std::abs(i - j);
    const QList<int> paired = leastCostAssignment(cost);
    // The shape reader errs now and then, so only two orders of the kind
    // the data shows are taken: two strokes swapped (冉 and what is built on
    // it), or a last component's strokes drawn among another's (翰 瀚), all
    // in the second half of the character. Elsewhere index stays paired with
    // index.
    int moved = 0, firstMoved = n;
    for (int i = 0; i < n; ++i) {
        if (contradicts(letters[i], geometry.medians[paired[i]]))
            return identity;
        if (paired[i] != i) {
            ++moved;
            firstMoved = std::min(firstMoved, i);
        }
    }
    if (moved > 2 && 2 * firstMoved < n)
        return identity;
    return paired;
}

} // namespace zu::datagen
