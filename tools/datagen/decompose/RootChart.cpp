#include "decompose/RootChart.h"

#include <QHash>

namespace zu::datagen {

namespace {

// One key's row: its cells in column order. A cell is "form form …", a form is
// "text=pattern/pattern"; a '!' after the first form's text marks a character
// root (车 lgnh: the key, then its first, second and last strokes).
struct ChartRow {
    char key;
    QList<const char *> cells;
};

// The order within a key follows the mnemonic verse of the key; the patterns
// are the stroke classes of each form as it is written inside characters.
const QList<ChartRow> &chartRows()
{
    static const QList<ChartRow> rows = {
        {'a', {"工=ghg", "戈!=gnty/g*nty/gnyt/g*nyt", "弋!=gny/g*ny", "艹=ghh 卄=ghh", "廾=gth", "廿=ghhg", "匚=g*n", "七!=gn"}},
        {'b', {"子=nhg 孑=nhg", "耳!=ghhggg", "了!=nh", "也!=nhn", "凵=nh", "阝=nh", "卩=nh", "⺋=nhn"}},
        {'c', {"又=ny", "巴!=nhgn", "马!=nng", "厶=ny", "⺕=ngh"}},
        {'d', {"大=gty", "犬!=gtyy", "三!=ggg", "古!=ghhng", "石!=gthng", "厂!=gt", "𠂇=gt ナ=gt",
               "丰=gggh", "⺶=ytgggt", "镸=ghggg"}},
        {'e', {"月=tngg ⺝=tngg", "彡!=ttt", "乃!=nt", "用!=tnggh", "豕!=gtnttty", "𧰨=tnttty", "𧘇=tnty",
               "爫=tyyt", "⺼=tngg"}},
        {'f', {"土=ghg/hgg", "士=ghg", "二!=gg", "干!=ggh", "十!=gh/hg", "寸!=ghy", "雨!=ghnhyyyy",
               "⻗=gynhyyyy"}},
        {'g', {"王=gghg", "龶=gghg", "五!=ghng", "戋!=ggnty/ggnyt", "一=g"}},
        {'h', {"目=hnggg 且=hngggg", "上!=hgg", "止!=hghg hgn", "卜!=hy", "⺊=hg", "虍=hgntgn 皮=nth",
               "龰=hgty", "丨=h"}},
        {'i', {"水=hnty", "氵=yyg", "氺=hygty", "小!=hty", "⺌=hyt", "⺍=yyt 龸=yytg"}},
        {'j', {"日=hngg 曰=hngg", "早!=hngggh", "虫!=hnghgy", "刂=hh", "〢=hh"}},
        {'k', {"口=hng", "川!=thh 〣=hhh"}},
        {'l', {"田=hnghg", "甲!=hnggh", "囗=hn*g", "四!=hntng", "皿!=hnhhg 罒=hnhhg", "车!=gngh/gnhg", "力!=nt"}},
        {'m', {"山=hnh", "由!=hnghg/hnhgg", "贝!=hnty", "冂=hn", "几!=tn", "冎=hnnyn"}},
        {'n', {"已=ngn 己=ngn 巳=ngn", "乙=n", "尸!=ngt", "心!=ynyy", "忄=yyh", "⺗=hyyy", "羽!=nygnyg", "コ=ng"}},
        {'o', {"火=ytty", "灬=yyyy", "米!=ytghty", "业=hhyt"}},
        {'p', {"之=yny", "宀=yyn", "冖=yn", "辶=yny", "廴=ny", "礻=ynh", "衤=ynht"}},
        {'q', {"金=tygghytg", "钅=tgggn", "勹=tn", "⺈=tn", "𩵋=tnhnghg", "犭=tnt", "乂=ty", "儿!=tn", "夕!=tny",
               "𠂆=tn"}},
        {'r', {"白=thngg", "手!=tggh", "扌=ghg", "龵=tggt", "斤!=ttgh ⺁=tt", "⺧=tgg"}},
        {'s', {"木=ghty", "丁!=gh", "西!=ghntng", "覀=ghnhhg"}},
        {'t', {"禾=tghty", "竹!=tghtgh", "⺮=tgytgy", "丿=t", "彳=tth", "攵=tgty", "夂=tny", "𠂉=tg"}},
        {'u', {"立=ygytg", "辛!=ygytggh", "六!=ygty", "门!=yhn", "疒=ygtyg", "冫=yg/ty", "丷=yt/ty", "䒑=ytg"}},
        {'v', {"女=ntg", "刀!=nt", "九!=tn", "臼!=thgngg", "彐!=ngg", "巛!=nnn"}},
        {'w', {"人=ty", "亻=th", "八!=ty", "癶=nytty", "祭=tnyyny"}},
        {'x', {"纟=nng", "幺!=nny", "弓!=ngn", "匕!=tn", "毋=nn nny*y"}},
        {'y', {"言=yggghng", "讠=yn", "文!=ygty", "方!=ygnt", "广!=ygt", "亠=yg 亠=yghng", "丶=y ㇏=y",
               "主=ygghgg"}},
    };
    return rows;
}

RootForm parseForm(const QString &spec, bool *characterRoot)
{
    const qsizetype eq = spec.indexOf('=');
    RootForm form;
    form.text = spec.left(eq);
    if (form.text.endsWith('!')) {
        form.text.chop(1);
        *characterRoot = true;
    }
    form.patterns = spec.mid(eq + 1).split('/');
    return form;
}

QList<RootChartEntry> buildChart()
{
    QList<RootChartEntry> chart;
    for (const ChartRow &row : chartRows()) {
        int column = 0;
        for (const char *cell : row.cells) {
            RootChartEntry e;
            e.key = QChar(row.key);
            e.column = column++;
            const QStringList specs = QString::fromUtf8(cell).split(' ');
            for (int i = 0; i < specs.size(); ++i) {
                bool charRoot = false;
                e.forms << parseForm(specs[i], &charRoot);
                if (i == 0)
                    e.characterRoot = charRoot;
                else if (!e.variants.contains(e.forms.last().text) && e.forms.last().text != e.forms[0].text)
                    e.variants << e.forms.last().text;
            }
            e.root = e.forms[0].text;
            QString first = e.forms[0].patterns[0];
            first.remove('*');
            e.strokes = classLettersToText(first);
            chart << e;
        }
    }
    return chart;
}

} // namespace

const QList<RootChartEntry> &rootChart()
{
    static const QList<RootChartEntry> chart = buildChart();
    return chart;
}

const RootChartEntry *findRoot(const QString &text)
{
    static const QHash<QString, const RootChartEntry *> byText = [] {
        QHash<QString, const RootChartEntry *> h;
        for (const RootChartEntry &e : rootChart())
            for (const RootForm &f : e.forms)
                if (!h.contains(f.text))
                    h.insert(f.text, &e);
        return h;
    }();
    return byText.value(text, nullptr);
}

const RootChartEntry *rootAt(QChar key, int column)
{
    for (const RootChartEntry &e : rootChart())
        if (e.key == key && e.column == column)
            return &e;
    return nullptr;
}

const RootChartEntry *singleStrokeRoot(QChar classLetter)
{
    static const QHash<QChar, QString> text = {
        {'g', QStringLiteral("一")}, {'h', QStringLiteral("丨")}, {'t', QStringLiteral("丿")},
        {'y', QStringLiteral("丶")}, {'n', QStringLiteral("乙")}};
    return findRoot(text.value(classLetter));
}

QString classLettersToText(const QString &letters)
{
    QString out;
    for (QChar l : letters) {
        switch (l.unicode()) {
        case 'g': out += QChar(0x4E00); break;
        case 'h': out += QChar(0x4E28); break;
        case 't': out += QChar(0x4E3F); break;
        case 'y': out += QChar(0x4E36); break;
        case 'n': out += QChar(0x4E59); break;
        default: break;
        }
    }
    return out;
}

QString classTextToLetters(const QString &text)
{
    QString out;
    for (QChar c : text) {
        switch (c.unicode()) {
        case 0x4E00: out += 'g'; break;
        case 0x4E28: out += 'h'; break;
        case 0x4E3F: out += 't'; break;
        case 0x4E36: out += 'y'; break;
        case 0x4E59: out += 'n'; break;
        default: break;
        }
    }
    return out;
}

} // namespace zu::datagen
