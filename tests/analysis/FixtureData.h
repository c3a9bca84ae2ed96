#pragma once
// A small world for the analysis tests: the text tables of tests/fixtures/analysis
// and data files written into a temporary folder with the program's own writers.
//
// Code order:   甲 乙 丙 丁 戊 己 庚 辛 中 国 镕   (123.txt)
// Pinyin order: 中 甲 乙 丙 丁 戊 己 庚 辛 镕 国   (122.txt; the glyph records)
// Root table:   甲g1h2 乙a1b2c3d4 丙a0 丁1a2b3 戊ab1 己z1a2 庚c3 中k0h0 国l0g0y0 镕q0p0
//               (辛 has no entry)
// Every glyph is the same 108 × 107 picture of four black bars on white, bar g
// holding the one seed point of root group g. 庚's glyph record is empty.
#include "data/ProgramData.h"

#include <QImage>
#include <QPoint>
#include <QTemporaryDir>

#include <memory>

namespace zu::test {

class FixtureData {
public:
    FixtureData();

    bool ok() const { return m_ok; }
    QString dir() const { return m_dir->path(); }
    ProgramData &data() { return m_data; }

    // The glyph picture and the pixel inside bar g (g = 0..3).
    static QImage glyph();
    static QPoint barCentre(int group);
    static constexpr QRgb kInk = 0xff000000u;

    static const QString &rootTable();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    ProgramData m_data;
    bool m_ok = false;
};

} // namespace zu::test
