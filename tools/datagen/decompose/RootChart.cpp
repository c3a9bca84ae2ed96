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
        {'a', {"工=ghg/gh*g", "戈!=gnty/g*nty/gnyt/g*nyt", "弋!=gny:jyk/g*ny:jyk", "艹=ghh/hghh? 卄=ghh", "廾=gth", "廿=ghhg",
               "匚=g*n/gn?", "七!=gn"}},
        {'b', {"子=nhg 孑=nhg", "耳!=ghhggg", "了!=nh:eg", "也!=nhn:rfu", "凵=nh:bf", "阝=nh:wf", "卩=nh:rf",
               "㔾=nn:ru"}},
        {'c', {"又=ny:el/ny:ek", "巴!=nhgn", "马!=nng", "厶=ny:nk"}},
        {'d', {"大=gty", "犬!=gtyy", "三!=ggg", "古!=ghhng", "石!=gthng", "厂!=gt/g*t?", "𠂇=gt ナ=gt",
               "𦍌=gggh&/gggt&", "镸=ghggg/ghgggny"}},
        {'e', {"月=tngg/hngg ⺝=tngg", "彡!=ttt", "乃!=tn:sa/nt:ws", "用!=tnggh/hnggh?", "豕!=gtnttty/gtntt*ty? 𧰨=tnttty/ntt?",
               "𧘇=tnty:shsl/tnty:shsk/nty:hsl/nty:hsk/gnty?", "爫=tyyt", "舟=tnygy"}},
        {'f', {"土=ghg/hgg", "士=ghg", "二!=gg", "干!=ggh", "十!=gh/hg", "寸!=ghy", "雨!=ghnhyyyy",
               "⻗=gynhyyyy", "革=hnggh"}},
        {'g', {"王=gghg", "龶=gghg", "五!=ghng", "戋!=ggnty/ggnyt", "一=g"}},
        {'h', {"目=hnggg 且=hngggg", "上!=hgg", "止!=hghg/hgn:fjb/hhgg?", "卜!=hy", "⺊=hg", "虍=hgnt 皮=nth",
               "龰=hgty", "丨=h"}},
        {'i', {"水=hnty:gesl/nty?", "氵=yyg", "氺=hygty/ygty?/httty?/hygyy?", "小!=hty/thy/htt?", "⺌=hyt/hytg", "⺍=yyt 龸=yytg"}},
        {'j', {"日=hngg/hnhg? 曰=hngg", "早!=hngggh", "虫!=hnghgy", "刂=hh/ht?", "〢=hh/th?"}},
        {'k', {"口=hng", "川!=thh 〣=hhh"}},
        {'l', {"田=hnghg", "甲!=hnggh", "囗=hn*g", "四!=hntng/hnytg?/hnhytg", "皿!=hnhhg 罒=hnhhg",
               "车!=gngh/gnhg", "力!=nt>n:rs/tn?>n:sr"}},
        {'m', {"山=hnh:fbf", "由!=hnghg/hnhgg", "贝!=hnty", "冂=hn/hn:fr/tn:sr", "几!=tn:so/tn:sv/tn:sp", "冎=hnnyn"}},
        {'n', {"已=ngn 己=ngn 巳=ngn", "乙=n", "尸!=ngt:cjs/nhgt?", "心!=ynyy/yny*y", "忄=yyh/yhy?", "⺗=hyyy", "羽!=nygnyg",
               "コ=ng/n*g", "乚=ny?>n"}},
        {'o', {"火=ytty", "灬=yyyy", "米!=ytghty", "业=hhyt/hhty/thty?"}},
        {'p', {"之=yny:kel", "宀=yyn", "冖=yn:de", "辶=yny:kal", "廴=ny:al", "礻=ynh", "衤=ynht"}},
        {'q', {"金=tygghytg", "钅=tgggn", "勹=tn:sr/nt?:rs", "⺈=tn:se", "𩵋=tnhnghg", "犭=tn:st", "乂=ty", "儿!=tn:su/tn:sh/thn?",
               "夕!=tny:sek/tnyy?", "𠂆=tn:sh"}},
        {'r', {"白=thngg", "手!=tggh:sjjg", "扌=ghg", "龵=tggt", "斤!=ttgh ⺁=tt 丘=thgh", "⺧=tgg"}},
        {'s', {"木=ghty", "丁!=gh/g*h", "西!=ghntng/ghntn*g", "覀=ghnhhg"}},
        {'t', {"禾=tghty/gghty?", "竹!=tghtgh", "⺮=tgytgy", "丿=t", "彳=tth", "攵=tgty", "夂=tny:sel/tn*y:sel", "𠂉=tg"}},
        {'u', {"立=ygytg/ygyt", "辛!=ygytggh/ygytggt", "六!=ygty", "门!=yhn", "疒=ygtyg", "冫=yg/yy/ty?",
               "丷=yt/ty?", "䒑=ytg", "丬=ygh/hgg"}},
        {'v', {"女=ntg", "刀!=nt>n:rs/n*t?>n", "九!=tn>n:so", "臼!=thgngg", "彐!=ngg", "巛!=nnn"}},
        {'w', {"人=ty", "亻=th", "八!=ty/yy?", "癶=nytty", "祭=tnyyny"}},
        {'x', {"纟=nng", "幺!=nny", "弓!=ngn", "匕!=tn/gn/nt?", "⺟=nn 龙=nty>n:usk"}},
        {'y', {"言=yggghng", "讠=yn:kp", "文!=ygty", "方!=ygnt>n", "广!=ygt", "亠=yg 亠=yghng", "丶=y ㇏=y:l",
               "主=yggghg"}},
    };
    return rows;
}

// Stand-in roots drawn from strokes of a sample character.
const QHash<QString, QPair<QString, QList<int>>> &samples()
{
    static const QHash<QString, QPair<QString, QList<int>>> s = {
        {"革", {"革", {4, 5, 6, 7, 8}}}, {"舟", {"舟", {1, 2, 3, 4, 5}}}, {"丘", {"丘", {0, 1, 2, 3}}},
        {"祭", {"祭", {0, 1, 2, 3, 4, 5}}}, {"⺟", {"母", {0, 1}}}, {"𦍌", {"羊", {2, 3, 4, 5}}}, {"主", {"隹", {2, 3, 4, 5, 6, 7}}},
    };
    return s;
}

} // namespace

ParsedPattern parsePattern(const QString &pattern)
{
    ParsedPattern p;
    QString body = pattern;
    if (const qsizetype colon = body.indexOf(':'); colon >= 0) {
        p.letters = body.mid(colon + 1);
        body.truncate(colon);
    }
    if (const qsizetype gt = body.indexOf('>'); gt >= 0) {
        p.last = body.at(gt + 1);
        body.truncate(gt);
    }
    if (body.endsWith('&')) {
        p.compoundOnly = true;
        body.chop(1);
    }
    if (body.endsWith('?')) {
        p.rare = true;
        body.chop(1);
    }
    const qsizetype star = body.indexOf('*');
    p.pre = star < 0 ? body : body.left(star);
    p.post = star < 0 ? QString() : body.mid(star + 1);
    return p;
}

const QList<RootCompound> &rootCompounds()
{
    static const QList<RootCompound> c = {
        // 非: the two verticals are one root between the two sets of strokes.
        {"非", "hggghggg", {{"三", {1, 2, 3}}, {"刂", {0, 4}}, {"三", {5, 6, 7}}}},
        // 乘: 禾 around 北, whose two halves are 丬 and 匕.
        {"乘", "tghhggtnty", {{"禾", {0, 1, 2, 8, 9}}, {"丬", {3, 4, 5}}, {"匕", {6, 7}}}},
        // 兆: 氺 of the four short strokes, then 儿 of the long left 丿 and
        // the hook on the right.
        {"兆", "tygnty", {{"氺", {1, 2, 4, 5}}, {"儿", {0, 3}}}},
        // 母: its frame, the middle stroke, then the two dots as one root.
        {"母", "nnygy", {{"⺟", {0, 1}}, {"一", {3}}, {"冫", {2, 4}}}},
        // 毋: its frame, then the crossing 丿 and 一 read as 𠂇.
        {"毋", "nntg", {{"⺟", {0, 1}}, {"𠂇", {2, 3}}}},
        // 肃: 彐, then 小 of the long middle 丨 and the two short strokes
        // beside it, then 〢 of the two outer strokes (丿 and 丨).
        {"肃", "ngghthty", {{"彐", {0, 1, 2}}, {"小", {3, 6, 7}}, {"〢", {4, 5}}}},
        // 羊's lower part, 𦍌, only under its two dots: 三 with a vertical, or
        // with a 丿 as in 着 差. Elsewhere three strokes and a vertical are 三 丨.
        {"羊", "ytgggh", {{"丷", {0, 1}}, {"𦍌", {2, 3, 4, 5}}}},
        {"⺶", "ytgggt", {{"丷", {0, 1}}, {"𦍌", {2, 3, 4, 5}}}},
        // 官's lower part: the first コ, the vertical, the second コ.
        {"𠂤", "hngng", {{"コ", {1, 2}}, {"丨", {0}}, {"コ", {3, 4}}}},
        // 象: its middle box is read as 日 with the top stroke of 豕.
        {"象", "tnhngtnttty", {{"⺈", {0, 1}}, {"日", {2, 3, 4}}, {"𧰨", {5, 6, 7, 8, 9, 10}}}},
        // 燮's top, 言 between two 火, is written middle first but read left
        // to right: 火 言 火 (燮 躞).
        {"燮", "yggghngyttyytty", {{"火", {7, 8, 9, 10}}, {"言", {0, 1, 2, 3, 4, 5, 6}}, {"火", {11, 12, 13, 14}}}},
        // 垂: the long 丨 is written before 艹's strokes but read with the two
        // lowest 一 as 士, under 艹: 丿 一 艹 士 (垂 睡 锤 唾).
        {"垂", "tghghhgg", {{"丿", {0}}, {"一", {1}}, {"艹", {3, 4, 5}}, {"士", {2, 6, 7}}}},
        // 幽: the two 幺 inside 山 come first.
        {"幽", "hnnynnynh", {{"幺", {1, 2, 3}}, {"幺", {4, 5, 6}}, {"山", {0, 7, 8}}}},
        // 燕: 廿, the left of 北, 口, the right of 北, 灬.
        {"燕", "ghhghnghggtnyyyy", {{"廿", {0, 1, 2, 3}}, {"丬", {7, 8, 9}}, {"口", {4, 5, 6}},
                                   {"匕", {10, 11}}, {"灬", {12, 13, 14, 15}}}},
    };
    return c;
}

namespace {

RootForm parseForm(const QString &entry, bool *characterRoot)
{
    const qsizetype eq = entry.indexOf('=');
    RootForm form;
    form.text = entry.left(eq);
    if (form.text.endsWith('!')) {
        form.text.chop(1);
        *characterRoot = true;
    }
    form.patterns = entry.mid(eq + 1).split('/');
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
            e.strokes = classLettersToText(parsePattern(e.forms[0].patterns[0]).classes());
            if (const auto s = samples().find(e.root); s != samples().end()) {
                e.sampleChar = s->first;
                e.sampleStrokes = s->second;
            }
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
