#include "finder/FinderSearch.h"

namespace zu {

// The first occurrence of pattern at or after the 1-based position start, as a
// 1-based position; 0 when there is none (also when start lies past the end).
int Finder::find(const QString &pattern, int start) const
{
    const qsizetype from = start - 1;
    if (from < 0 || from > finderTable.size())
        return 0;
    return int(finderTable.indexOf(pattern, from)) + 1; // -1 (none) becomes 0
}

// The character of the entry whose "#" stands at 1-based position hashPos: the
// code unit just before it, or the surrogate pair ending there should a table
// ever hold a character beyond the Basic Multilingual Plane.
QString Finder::entryCharacter(int hashPos) const
{
    const qsizetype last = hashPos - 2; // 0-based index of the code unit before "#"
    if (last < 0)
        return {};
    if (last >= 1 && finderTable.at(last).isLowSurrogate() && finderTable.at(last - 1).isHighSurrogate())
        return finderTable.mid(last - 1, 2);
    return finderTable.mid(last, 1);
}

void Finder::FinderSearch(const QString &piece)
{
    if (pickedFlag)
        finderInput.clear();
    pickedFlag = false;
    finderInput += piece;
    candidates.clear();
    markedCandidate = 0;
    if (finderInput.isEmpty())
        return;

    // Exact pass: the entries whose whole key is the input, in table order. The
    // resume step of 3 lands inside the entry just found (past "#" and the first
    // code unit of its key), so the next find reaches a later entry.
    const QString exact = QLatin1Char('#') + finderInput + QLatin1Char('*');
    QList<int> exactHits;
    int pos = find(exact, exactResume);
    for (int n = 0; n < kPageSize && pos > 0; ++n) {
        exactResume = pos + 3;
        candidates += entryCharacter(pos);
        exactHits += pos;
        pos = find(exact, pos + 3);
    }

    // Prefix pass: the entries whose key begins with the input, less this call's
    // exact hits, until the page is full. It stops on the hit that fills the
    // page, so the next page goes on right after it.
    if (exactHits.size() >= kPageSize)
        return;
    const QString prefix = QLatin1Char('#') + finderInput;
    int count = int(exactHits.size());
    pos = find(prefix, prefixResume);
    for (int n = 0; n < kPageSize && pos > 0; ++n) {
        prefixResume = pos + 3;
        if (!exactHits.contains(pos)) {
            candidates += entryCharacter(pos);
            if (++count == kPageSize)
                break;
        }
        pos = find(prefix, pos + 3);
    }
}

void Finder::addPiece(const QString &piece)
{
    resetPositions();
    FinderSearch(piece);
}

void Finder::backspace()
{
    pickedFlag = false;
    if (finderInput.isEmpty())
        return;
    finderInput.chop(1);
    resetPositions();
    FinderSearch(QString());
}

void Finder::firstPage()
{
    resetPositions();
    pickedFlag = false;
    FinderSearch(QString());
}

void Finder::nextPage()
{
    pickedFlag = false;
    FinderSearch(QString());
}

void Finder::switchTable(const QString &table)
{
    finderTable = table;
    if (finderInput.isEmpty())
        return;
    finderInput.clear();
    FinderSearch(QString());
}

QString Finder::pick(int k)
{
    if (k < 1 || k > candidates.size())
        return {};
    pickedFlag = true;
    markedCandidate = k;
    return candidates.at(k - 1);
}

} // namespace zu
