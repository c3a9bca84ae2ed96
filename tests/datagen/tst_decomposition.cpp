// The decomposition against what Wubi 86 teaches: a table of characters with
// their coded roots and the strokes of each, and the code check over all 6,764
// characters.
#include "decompose/Decomposer.h"
#include "decompose/DecompositionReport.h"
#include "decompose/RootChart.h"
#include "decompose/WubiCoding.h"

#include "data/Gbk.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace zu::datagen;

namespace {

Inputs testInputs()
{
    Inputs in;
    in.npmModules = QStringLiteral(ZU_SOURCE_DIR "/tools/datagen/npm/node_modules");
    return in;
}

// The 6,763 characters of GB 2312 and 镕, the characters known in depth.
QStringList knownCharacters()
{
    QStringList out;
    for (int hi = 0xB0; hi <= 0xF7; ++hi)
        for (int lo = 0xA1; lo <= 0xFE; ++lo) {
            if (hi == 0xD7 && lo > 0xF9)
                continue; // the end of GB 2312's row 55 is empty
            QByteArray code;
            code.append(char(hi)).append(char(lo));
            out << zu::gbk::decode(code);
        }
    out << QStringLiteral("镕");
    return out;
}

QString strokesText(const Decomposition &d)
{
    QStringList roots;
    for (const RootUse &r : d.codedRoots()) {
        QStringList s;
        for (int i : r.strokes)
            s << QString::number(i);
        roots << s.join(',');
    }
    return roots.join('/');
}

QString rootsText(const Decomposition &d)
{
    QStringList roots;
    for (const RootUse &r : d.codedRoots())
        roots << r.root;
    return roots.join(' ');
}

} // namespace

class TestDecomposition : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString dict = Inputs{}.wubiDictionary;
        if (!QFile::exists(dict))
            QSKIP("the Wubi dictionary (rime-data-wubi) is not installed");
        m_decomposer = std::make_unique<Decomposer>(testInputs());
    }

    void teachingTable_data()
    {
        QTest::addColumn<QString>("ch");
        QTest::addColumn<QString>("roots");
        QTest::addColumn<QString>("strokes");
        // The enclosing 囗 is one root although its closing stroke comes last.
        QTest::newRow("国") << "国" << "囗 王 丶" << "0,1,7/2,3,4,5/6";
        QTest::newRow("中") << "中" << "口 丨" << "0,1,2/3";
        QTest::newRow("申") << "申" << "日 丨" << "0,1,2,3/4";
        QTest::newRow("建") << "建" << "彐 二 丨 廴" << "0,1,2/3,4/5/6,7";
        QTest::newRow("这") << "这" << "文 辶" << "0,1,2,3/4,5,6";
        // 戈 around 车: its first stroke and its last three.
        QTest::newRow("载") << "载" << "十 戈 车" << "0,1/2,7,8,9/3,4,5,6";
        // The dot of 戈 is passed over: the last coded root is the 丿.
        QTest::newRow("我") << "我" << "丿 扌 乙 丿" << "0/1,2,3/4/5";
        QTest::newRow("的") << "的" << "白 勹 丶" << "0,1,2,3,4/5,6/7";
        // 匚's bottom stroke is written after its contents.
        QTest::newRow("区") << "区" << "匚 乂" << "0,3/1,2";
        QTest::newRow("凶") << "凶" << "乂 凵" << "0,1/2,3";
        QTest::newRow("车") << "车" << "车" << "0,1,2,3";
        QTest::newRow("王") << "王" << "王" << "0,1,2,3";
        // Largest root first, and touching beats crossing.
        QTest::newRow("自") << "自" << "丿 目" << "0/1,2,3,4,5";
        QTest::newRow("天") << "天" << "一 大" << "0/1,2,3";
        QTest::newRow("生") << "生" << "丿 龶" << "0/1,2,3,4";
        QTest::newRow("占") << "占" << "⺊ 口" << "0,1/2,3,4";
        QTest::newRow("照") << "照" << "日 刀 口 灬" << "0,1,2,3/4,5/6,7,8/9,10,11,12";
        QTest::newRow("重") << "重" << "丿 一 日 土" << "0/1/2,3,4,5/6,7,8";
        QTest::newRow("成") << "成" << "厂 乙 乙 丿" << "0,1/2/3/4";
        QTest::newRow("非") << "非" << "三 刂 三" << "1,2,3/0,4/5,6,7";
        // 禾 around 北: 禾 takes its first three strokes and its last two.
        QTest::newRow("乘") << "乘" << "禾 丬 匕" << "0,1,2,8,9/3,4,5/6,7";
        // cnchar-order's strokes give no split: the glyph's own strokes do.
        QTest::newRow("屮") << "屮" << "凵 丨" << "0,1/2";
        QTest::newRow("礼") << "礼" << "礻 丶 乙" << "0,1,2/3/4";
        // The identification code names a shape the three roots do not have
        // (作 is left-right, 书 and 底 are one body): four roots it is.
        QTest::newRow("作") << "作" << "亻 𠂉 丨 二" << "0,1/2,3/4/5,6";
        QTest::newRow("书") << "书" << "乙 乙 丨 丶" << "0/1/2/3";
        QTest::newRow("底") << "底" << "广 𠂆 七 丶" << "0,1,2/3,4/5,6/7";
        // 巾 is 冂 丨: its middle vertical is not the 丨 of 山 (stroke kinds).
        QTest::newRow("师") << "师" << "刂 一 冂 丨" << "0,1/2/3,4/5";
        QTest::newRow("希") << "希" << "乂 𠂇 冂 丨" << "0,1/2,3/4,5/6";
        // 周's and 册's frame of a 竖撇 and a 横折钩 is 冂, not 几 (stroke kinds).
        QTest::newRow("周") << "周" << "冂 土 口" << "0,1/2,3,4/5,6,7";
        QTest::newRow("册") << "册" << "冂 冂 一" << "0,1/2,3/4";
        // 见's legs are 儿, not the first strokes of 犭 (stroke kinds).
        QTest::newRow("见") << "见" << "冂 儿" << "0,1/2,3";
        // 羊's lower part 𦍌 under its two dots, with 丨 or with 丿.
        QTest::newRow("样") << "样" << "木 丷 𦍌" << "0,1,2,3/4,5/6,7,8,9";
        QTest::newRow("着") << "着" << "丷 𦍌 目" << "0,1/2,3,4,5/6,7,8,9,10";
        // Without 羊 the same strokes are 䒑 大 (关), not 丷 𦍌 丶.
        QTest::newRow("联") << "联" << "耳 䒑 大" << "0,1,2,3,4,5/6,7,8/9,10,11";
        // 屯 is 一 凵 乙: the 𠃊 丨 of 凵, not 㔾 (stroke kinds).
        QTest::newRow("吨") << "吨" << "口 一 凵 乙" << "0,1,2/3/4,5/6";
        // 衣 is 亠 𧘇, whether or not the dot touches the 一.
        QTest::newRow("衣") << "衣" << "亠 𧘇" << "0,1/2,3,4,5";
        QTest::newRow("依") << "依" << "亻 亠 𧘇" << "0,1/2,3/4,5,6,7";
        // 欠 is ⺈ 人 (the first two strokes are not those of 力).
        QTest::newRow("吹") << "吹" << "口 ⺈ 人" << "0,1,2/3,4/5,6";
        // 元's 儿 squeezed to 丿 and a 竖提 apart is still 儿; 氐's 𠂆 (低) is
        // one piece.
        QTest::newRow("顽") << "顽" << "二 儿 厂 贝" << "0,1/2,3/4,5/6,7,8,9";
        // 鬼's legs are 儿, not 九.
        QTest::newRow("鬼") << "鬼" << "白 儿 厶" << "0,1,2,3,4/5,6/7,8";
        // 方 is one root whether its dot touches (激 缴) or not; under the 尸
        // of 户 it sits in a frame, so 房 is of no left-right or top-bottom shape.
        QTest::newRow("房") << "房" << "丶 尸 方" << "0/1,2,3/4,5,6,7";
        // Beside another root a frame is no longer the character's outline.
        QTest::newRow("沥") << "沥" << "氵 厂 力" << "0,1,2/3,4/5,6";
        QTest::newRow("激") << "激" << "氵 白 方 攵" << "0,1,2/3,4,5,6,7/8,9,10,11/12,13,14,15";
        QTest::newRow("缴") << "缴" << "纟 白 方 攵" << "0,1,2/3,4,5,6,7/8,9,10,11/12,13,14,15";
        QTest::newRow("题") << "题" << "日 一 龰 贝" << "0,1,2,3/4/5,6,7,8/11,12,13,14";
        // 曾's middle, 囗 around 丨 丷 and closed by 一, is 四 also in 增.
        QTest::newRow("增") << "增" << "土 丷 四 日" << "0,1,2/3,4/5,6,7,8,9,10/11,12,13,14";
        // 取大优先 step by step: the largest next root that keeps its shape
        // (䒑 when the 一 goes with the dots, 𠂉 before 丿, 卜 and 寸 before
        // 丨 丶 and 十 丶), not merely the fewest roots.
        QTest::newRow("半") << "半" << "䒑 十" << "0,1,2/3,4";
        QTest::newRow("评") << "评" << "讠 一 䒑 丨" << "0,1/2/3,4,5/6";
        QTest::newRow("平") << "平" << "一 䒑 丨" << "0/1,2,3/4";
        QTest::newRow("喜") << "喜" << "士 口 䒑 口" << "0,1,2/3,4,5/6,7,8/9,10,11";
        QTest::newRow("许") << "许" << "讠 𠂉 十" << "0,1/2,3/4,5";
        QTest::newRow("午") << "午" << "𠂉 十" << "0,1/2,3";
        QTest::newRow("补") << "补" << "礻 冫 卜" << "0,1,2/3,4/5,6";
        QTest::newRow("诗") << "诗" << "讠 土 寸" << "0,1/2,3,4/5,6,7";
        QTest::newRow("兼") << "兼" << "䒑 彐 业" << "0,1,2/3,4,5/6,7,8,9";
        // 彐 has three strokes, never 䒑's 一 as a fourth.
        QTest::newRow("搛") << "搛" << "扌 䒑 彐 业" << "0,1,2/3,4,5/6,7,8/9,10,11,12";
        // 大's last stroke may be a dot apart from the 丿 (矢 squeezed) as long
        // as it reaches out under the 一's right end; 戍's inner dot does not.
        QTest::newRow("衡") << "衡" << "彳 𩵋 大 丨" << "0,1,2/3,4,5,6,7,8,9/10,11,12/15";
        QTest::newRow("蜘") << "蜘" << "虫 𠂉 大 口" << "0,1,2,3,4,5/6,7/8,9,10/11,12,13";
        QTest::newRow("蹶") << "蹶" << "口 止 厂 人" << "0,1,2/3,4,5,6/7,8/17,18";
        // 干 only where its 丨 starts at the upper 一; a 丨 through both, or
        // from the lower one, is 二 丨 (four roots: no identification code).
        // Where the 丨 starts at the 一 under 丷, that 一 is 干's (南 幸).
        QTest::newRow("奉") << "奉" << "三 八 二 丨" << "0,1,2/3,4/5,6/7";
        QTest::newRow("律") << "律" << "彳 彐 二 丨" << "0,1,2/3,4,5/6,7/8";
        QTest::newRow("行") << "行" << "彳 二 丨" << "0,1,2/3,4/5";
        QTest::newRow("南") << "南" << "十 冂 丷 干" << "0,1/2,3/4,5/6,7,8";
        // Also where 南 is squeezed into a character: a 丨 that runs through
        // a 一 is no 丁.
        QTest::newRow("献") << "献" << "十 冂 丷 犬" << "0,1/2,3/4,5/9,10,11,12";
        QTest::newRow("幸") << "幸" << "土 丷 干" << "0,1,2/3,4/5,6,7";
        // A 十 standing on a 一 of the next root is the top of 土: 者 is 土 丿 日.
        QTest::newRow("者") << "者" << "土 丿 日" << "0,1,2/3/4,5,6,7";
        QTest::newRow("猪") << "猪" << "犭 丿 土 日" << "0,1/2/3,4,5/7,8,9,10";
        // 二 is not the top of a 土 that shares its 丨 (重 inside 董).
        QTest::newRow("董") << "董" << "艹 丿 一 土" << "0,1,2/3/4/9,10,11";
        // 垂's long 丨, written before 艹's strokes, is read with the two 一
        // under them as 士.
        QTest::newRow("垂") << "垂" << "丿 一 艹 士" << "0/1/3,4,5/2,6,7";
        // 土's 丨 crosses its upper 一; 乍's 丨 beside its 二 is 丨 二.
        QTest::newRow("窄") << "窄" << "宀 八 𠂉 二" << "0,1,2/3,4/5,6/8,9";
        // 立 whole before 冫 and 䒑, whether or not its dots touch.
        QTest::newRow("萨") << "萨" << "艹 阝 立 丿" << "0,1,2/3,4/5,6,7,8,9/10";
        // A dot is 丶, not ㇏.
        QTest::newRow("州") << "州" << "丶 丿 丶 丨" << "0/1/2/5";
        QTest::newRow("刃") << "刃" << "刀 丶" << "0,1/2";
        // 甫 is 一 月 丨 丶: its long 丨 runs through the frame, so no 用, and
        // its dot at the top of that 丨 makes no 卜.
        QTest::newRow("甫") << "甫" << "一 月 丨 丶" << "0/1,2,3,4/5/6";
        QTest::newRow("捕") << "捕" << "扌 一 月 丶" << "0,1,2/3/4,5,6,7/9";
        QTest::newRow("博") << "博" << "十 一 月 寸" << "0,1/2/3,4,5,6/9,10,11";
        // Strokes go to the root whose shape they make: 西 keeps its closing
        // stroke around 酉's inner 一, 夂 its final 捺 around 夜's inner dot,
        // 兆's 儿 is the long 丿 and the hook around 氺's short strokes.
        QTest::newRow("酒") << "酒" << "氵 西 一" << "0,1,2/3,4,5,6,7,9/8";
        QTest::newRow("配") << "配" << "西 一 已" << "0,1,2,3,4,6/5/7,8,9";
        QTest::newRow("尊") << "尊" << "丷 西 一 寸" << "0,1/2,3,4,5,6,8/7/9,10,11";
        QTest::newRow("夜") << "夜" << "亠 亻 夂 丶" << "0,1/2,3/4,5,7/6";
        QTest::newRow("逃") << "逃" << "氺 儿 辶" << "1,2,4,5/0,3/6,7,8";
        QTest::newRow("跳") << "跳" << "口 止 氺 儿" << "0,1,2/3,4,5,6/8,9,11,12/7,10";
        // 幺 whole with its dot, the four dots around it one root.
        QTest::newRow("率") << "率" << "亠 幺 氺 十" << "0,1/2,3,4/5,6,7,8/9,10";
        // A root has its shape: 咸's 一 and 口 are no 五, 牙's first strokes
        // no 七 (the hook does not cross the 一), 氐's low dot no part of 弋.
        QTest::newRow("减") << "减" << "冫 厂 一 丿" << "0,1/2,3/4/9";
        QTest::newRow("牙") << "牙" << "匚 丨 丿" << "0,1/2/3";
        QTest::newRow("降") << "降" << "阝 夂 匚 丨" << "0,1/2,3,4/5,6/7";
        // ⺊'s 一 starts on its 丨; a 丨 standing on a 一 is 丨 一 (禺 惠), and
        // 五's 丨 runs through its 𠃍 (遣: 中 over 一, then 𠂤).
        QTest::newRow("惠") << "惠" << "一 日 丨 心" << "0/1,2,3,4/5/8,9,10,11";
        QTest::newRow("遇") << "遇" << "日 冂 丨 辶" << "0,1,2,3/4,5/6/9,10,11";
        QTest::newRow("遣") << "遣" << "口 丨 一 辶" << "0,1,2/3/4/10,11,12";
        QTest::newRow("低") << "低" << "亻 𠂆 七 丶" << "0,1/2,3/4,5/6";
        // No merges the shape does not make: 发's long 丿 and 又 are no 夂,
        // 旡 is 匚 儿.
        QTest::newRow("拨") << "拨" << "扌 乙 丿 丶" << "0,1,2/3/4/7";
        QTest::newRow("发") << "发" << "乙 丿 又 丶" << "0/1/2,3/4";
        QTest::newRow("既") << "既" << "彐 厶 匚 儿" << "0,1,2/3,4/5,6/7,8";
        // 瓜's 厶 and dot are no three-stroke 又 (its stroke kinds differ).
        QTest::newRow("孤") << "孤" << "子 ⺁ 厶 丶" << "0,1,2/3,4/5,6/7";
        // 今's dot and 乙 are no 讠, 鸟's 勹 and dot no 夕 (stroke kinds).
        QTest::newRow("吟") << "吟" << "口 人 丶 乙" << "0,1,2/3,4/5/6";
        // 延's 止 (丨 一 and the 竖折) is one root also beside 讠; 丐's 丨 一 乙 is ⺊ 乙.
        QTest::newRow("诞") << "诞" << "讠 丿 止 廴" << "0,1/2/3,4,5/6,7";
        QTest::newRow("鸭") << "鸭" << "甲 勹 丶 一" << "0,1,2,3,4/5,6/7/9";
        // A root comes from one component: 牙's 丿 and 隹's 亻 are no 彳.
        QTest::newRow("雅") << "雅" << "匚 丨 丿 主" << "0,1/2/3/6,7,8,9,10,11";
        // 德's 十 has an upright 丨 (the stroke data's 丿 corrected), under it 罒.
        QTest::newRow("德") << "德" << "彳 十 罒 心" << "0,1,2/3,4/5,6,7,8,9/11,12,13,14";
        // 燮's top, written middle first, is read left to right.
        QTest::newRow("燮") << "燮" << "火 言 火 又" << "7,8,9,10/0,1,2,3,4,5,6/11,12,13,14/15,16";
        QTest::newRow("躞") << "躞" << "口 止 火 又" << "0,1,2/3,4,5,6/14,15,16,17/22,23";
        // A shape estimate against the code is a last resort: 牛 is ⺧ 丨, not
        // 手; 谜's 讠 stands beside its 辶, so no overriding is needed.
        QTest::newRow("犁") << "犁" << "禾 刂 ⺧ 丨" << "0,1,2,3,4/5,6/7,8,9/10";
        QTest::newRow("犀") << "犀" << "尸 氺 ⺧ 丨" << "0,1,2/3,4,5,6,7/8,9,10/11";
        QTest::newRow("谜") << "谜" << "讠 米 辶" << "0,1/2,3,4,5,6,7/8,9,10";
        // 辶 under 艹 or beside 钅 holds only part of the character: its own
        // 捺 ends the character (莲 top-bottom, 链 left-right), and it is 辶, not 之.
        QTest::newRow("莲") << "莲" << "艹 车 辶" << "0,1,2/3,4,5,6/7,8,9";
        QTest::newRow("链") << "链" << "钅 车 辶" << "0,1,2,3,4/5,6,7,8/9,10,11";
        QTest::newRow("舢") << "舢" << "丿 舟 山" << "0/1,2,3,4,5/6,7,8";
        // A frame root may be closed by a stroke written after what it holds,
        // as 匚 in 区: 鹿's 𠃍 and the 一 under 〢 are one コ.
        QTest::newRow("鹿") << "鹿" << "广 コ 〢 匕" << "0,1,2/3,6/4,5/9,10";
        // A root takes strokes of one component: 阜's 十 keeps its 一, 𠂤's
        // closing 一 stays with its コ (no 干 across the two).
        QTest::newRow("阜") << "阜" << "亻 コ コ 十" << "0,1/2,3/4,5/6,7";
        // 犬's dot stands at the upper right of 大: 獠's 丷 is no part of it.
        QTest::newRow("獠") << "獠" << "犭 丿 大 小" << "0,1/2/3,4,5/12,13,14";
        // 上 stands on its long 一; 一s beside a 丨 are 丨 and 二, not 上 or ⺊.
        QTest::newRow("假") << "假" << "亻 コ 丨 又" << "0,1/2,3/4/9,10";
        QTest::newRow("霞") << "霞" << "⻗ コ 丨 又" << "0,1,2,3,4,5,6,7/8,9/10/15,16";
        // Roots of one key named by their shape: 八's strokes stand apart,
        // 人's meet; 儿's hook starts right of its 丿, 𠂆's under it.
        QTest::newRow("份") << "份" << "亻 八 刀" << "0,1/2,3/4,5";
        QTest::newRow("介") << "介" << "人 〢" << "0,1/2,3";
        QTest::newRow("辉") << "辉" << "⺌ 儿 冖 车" << "0,1,2,3/4,5/6,7/8,9,10,11";
        QTest::newRow("氐") << "氐" << "𠂆 七 丶" << "0,1/2,3/4";
        // 犭's short 丿 crosses its hook; 乐's 丿 only meets its stroke: 𠂆.
        QTest::newRow("乐") << "乐" << "𠂆 小" << "0,1/2,3,4";
        QTest::newRow("狗") << "狗" << "犭 丿 勹 口" << "0,1/2/3,4/5,6,7";
        // The glyph draws 翰's 人 among the strokes of 羽: the roots take the
        // glyph's strokes of each, not the strokes at the stroke order's places.
        QTest::newRow("翰") << "翰" << "十 早 人 羽" << "0,1/2,3,4,5,6,7/11,14/8,9,10,12,13,15";
        // Strokes by their shape: 肃's 小 is the long middle 丨 with the two
        // short strokes beside it, its 〢 the two outer strokes.
        QTest::newRow("肃") << "肃" << "彐 小 〢" << "0,1,2/3,6,7/4,5";
    }

    void teachingTable()
    {
        QFETCH(QString, ch);
        QFETCH(QString, roots);
        QFETCH(QString, strokes);
        const Decomposition d = m_decomposer->decompose(ch);
        QCOMPARE(rootsText(d), roots);
        QCOMPARE(strokesText(d), strokes);
        QCOMPARE(d.code, m_decomposer->dictionary().fullCode(ch));
    }

    // Characters of five roots and more, whose middle roots the code does not
    // name: every root in reading order.
    void allRoots_data()
    {
        QTest::addColumn<QString>("ch");
        QTest::addColumn<QString>("roots");
        // 牛 is ⺧ 丨, also at the bottom right of 角.
        QTest::newRow("解") << "解" << "⺈ 用 刀 ⺧ 丨";
        // 㒼's 冂 and the two 人 are not 水 (stroke kinds).
        QTest::newRow("满") << "满" << "氵 艹 一 冂 人 人";
        QTest::newRow("装") << "装" << "丬 士 亠 𧘇";
        // 卒 is 亠 人 人 十, 亢 is 亠 几.
        QTest::newRow("碎") << "碎" << "石 亠 人 人 十";
        QTest::newRow("航") << "航" << "丿 舟 亠 几";
        // 是 beside 页: the 龰 whose 丿 touches, and 页's 丆 read as 厂.
        QTest::newRow("题") << "题" << "日 一 龰 厂 贝";
        // 鸟 is 勹 丶 乙 一: its dot and 乙 are no 冖, nor 丿 𠃌 丶 a 夂 (stroke kinds).
        QTest::newRow("鸿") << "鸿" << "氵 工 勹 丶 乙 一";
        QTest::newRow("鸽") << "鸽" << "人 一 口 勹 丶 乙 一";
        // 殳's 几 (丿 and a 横折弯) is 几, not 匕 (stroke kinds).
        QTest::newRow("搬") << "搬" << "扌 丿 舟 几 又";
        // 南 squeezed beside 讠: 丷 干 (a 丨 through a 一 is no 丁), and 丷's
        // second dot is no 手's 丿 (stroke kinds).
        QTest::newRow("谳") << "谳" << "讠 十 冂 丷 干 犬";
        // 乚 is one stroke: 叕's third 又 (乛 and a dot, as マ in 予) is 又, not 乚
        // with a dot.
        QTest::newRow("掇") << "掇" << "扌 又 又 又 又";
        // The dot inside a final 瓦 is read before its 乚, as a final 戈's dot
        // before its 丿: 瓦 = 一 乙 丶 乙, each one stroke (gnyn).
        QTest::newRow("瓦") << "瓦" << "一 乙 丶 乙";
        QTest::newRow("瓶") << "瓶" << "䒑 廾 一 乙 丶 乙";
        // 口's 丨 ends at its closing 一: 𠂤's long 丨 and two コ are no 口.
        QTest::newRow("遣") << "遣" << "口 丨 一 コ 丨 コ 辶";
    }

    void allRoots()
    {
        QFETCH(QString, ch);
        QFETCH(QString, roots);
        const Decomposition d = m_decomposer->decompose(ch);
        QStringList all;
        for (const RootUse &r : d.roots)
            all << r.root;
        QCOMPARE(all.join(' '), roots);
        QCOMPARE(d.code, m_decomposer->dictionary().fullCode(ch));
    }

    // Key names and the single strokes are one root on their key's first cell.
    void wholeCharacterRoots_data()
    {
        QTest::addColumn<QString>("ch");
        QTest::addColumn<QString>("rootString");
        QTest::newRow("王 key name") << "王" << "g0";
        QTest::newRow("言 key name") << "言" << "y0";
        QTest::newRow("车 character root") << "车" << "l5";
        QTest::newRow("力 character root, 丿 before 乙 in its code") << "力" << "l6";
        QTest::newRow("一 single stroke") << "一" << "g4";
    }

    void wholeCharacterRoots()
    {
        QFETCH(QString, ch);
        QFETCH(QString, rootString);
        const Decomposition d = m_decomposer->decompose(ch);
        QCOMPARE(d.roots.size(), 1);
        QCOMPARE(QString(d.roots[0].key) + QString::number(d.roots[0].column), rootString);
        QCOMPARE(d.code, m_decomposer->dictionary().fullCode(ch));
    }

    // Every character's strokes are shared out among its roots exactly once.
    void everyStrokeInOneRoot()
    {
        const QStringList sample = QString::fromUtf8("国载我兆非赢警疆").split(QString(), Qt::SkipEmptyParts);
        for (const QString &ch : sample) {
            const Decomposition d = m_decomposer->decompose(ch);
            QList<int> all;
            for (const RootUse &r : d.roots)
                all += r.strokes;
            std::sort(all.begin(), all.end());
            for (int i = 0; i < all.size(); ++i)
                QCOMPARE(all[i], i);
            QVERIFY(!all.isEmpty());
        }
    }

    // The code check: the coded roots and the identification code give the
    // dictionary's full code for at least 99.5% of the characters, and the
    // report names every exception.
    void codeCheckRate()
    {
        const QStringList chars = knownCharacters();
        QCOMPARE(chars.size(), 6764);
        QHash<QString, Decomposition> all;
        for (const QString &ch : chars)
            all.insert(ch, m_decomposer->decompose(ch));
        const double rate = zu::datagen::codeCheckRate(chars, m_decomposer->dictionary(), all);
        qInfo("code check: %.2f%% of %lld characters", 100 * rate, qlonglong(chars.size()));
        QVERIFY2(rate >= 0.995, qPrintable(QString::number(100 * rate, 'f', 2) + "%"));
        for (const QString &ch : chars) {
            const Decomposition &d = all[ch];
            const QString full = m_decomposer->dictionary().fullCode(ch);
            if (d.code != full)
                QVERIFY2(reportLine(ch, full, full, d).section('\t', 6).contains(QStringLiteral("code")),
                         qPrintable(ch));
        }
    }

    // decomposeAll covers every character of the set; the report has the
    // header and one line per character in code order, with the strokes of
    // each coded root.
    void decomposeAllAndReport()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Inputs in = testInputs();
        in.outDir = dir.path();
        QDir().mkpath(in.reportsDir());
        CharacterSet set;
        set.codeOrder = QStringList{QStringLiteral("国"), QStringLiteral("我"), QStringLiteral("王")};
        const QHash<QString, Decomposition> all = decomposeAll(in, set);
        QCOMPARE(all.size(), 3);
        writeDecompositionReport(in, set, all);
        QFile f(in.reportsDir() + "/decomposition.tsv");
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("char\tfull_code\tshown_code\troots\troot_string\tstrokes\tflag"));
        QCOMPARE(lines[1], QStringLiteral("国\tlgyi\tl\t囗 王 丶\tl2g0y6\t0,1,7/2,3,4,5/6\t"));
        QCOMPARE(lines[2].section('\t', 0, 5), QStringLiteral("我\ttrnt\tq\t丿 扌 乙 丿\tt3r2n1t3\t0/1,2,3/4/5"));
        QCOMPARE(lines[3].section('\t', 0, 5), QStringLiteral("王\tgggg\tggg\t王\tg0\t0,1,2,3"));
    }

    // One component, one split: a component is split inside a character as
    // it is on its own, where the code allows (卢 in 垆, 襄 in 穰, 光 in 耀,
    // 瓦 in 瓷), also at the cost of a root more.
    void componentKeepsItsOwnSplit()
    {
        CharacterSet set;
        set.codeOrder = QString::fromUtf8("尸卢垆泸襄穰壤光耀瓦瓷").split(QString(), Qt::SkipEmptyParts);
        const QHash<QString, Decomposition> all = decomposeAll(testInputs(), set);
        const QList<QPair<QString, QString>> expected = {
            {"垆", "土 ⺊ 尸"}, {"泸", "氵 ⺊ 尸"}, {"穰", "禾 亠 口 口 一 廿 𧘇"},
            {"壤", "土 亠 口 口 一 廿 𧘇"}, {"耀", "⺌ 儿 羽 亻 主"}, {"瓷", "冫 ⺈ 人 一 乙 丶 乙"}};
        for (const auto &[ch, roots] : expected) {
            QStringList got;
            for (const RootUse &r : all[ch].roots)
                got << r.root;
            QCOMPARE(got.join(' '), roots);
            QCOMPARE(all[ch].code, m_decomposer->dictionary().fullCode(ch));
        }
    }

    // The list of code exceptions the program shows: the characters whose
    // split misses the dictionary's code, with that code.
    void codeExceptionList()
    {
        QHash<QString, Decomposition> all;
        const QStringList chars{QStringLiteral("夔"), QStringLiteral("国"), QStringLiteral("跋")};
        for (const QString &ch : chars)
            all.insert(ch, m_decomposer->decompose(ch));
        QCOMPARE(zu::datagen::codeExceptionList(chars, m_decomposer->dictionary(), all),
                 QStringLiteral("夔\tuhtt\n跋\tkhdc\n"));
    }

    // Where the dictionary's code and the splitting rules disagree, the
    // report flags the character as a code exception.
    void codeExceptionsFlagged_data()
    {
        QTest::addColumn<QString>("ch");
        QTest::newRow("夔") << "夔";
        QTest::newRow("蔻") << "蔻";
        QTest::newRow("靥") << "靥";
    }

    void codeExceptionsFlagged()
    {
        QFETCH(QString, ch);
        const Decomposition d = m_decomposer->decompose(ch);
        const QString full = m_decomposer->dictionary().fullCode(ch);
        QVERIFY(!d.roots.isEmpty());
        QVERIFY(d.code != full);
        QVERIFY(reportLine(ch, full, full, d).section('\t', 6).contains(QStringLiteral("code exception")));
    }

    // 又 has two strokes: 犮's 又 and dot are two roots as in 拔 (扌 𠂇 又 丶),
    // also where the dictionary codes them as one (跋 khdc): a code exception.
    void textbookSplitOverCode_data()
    {
        QTest::addColumn<QString>("ch");
        QTest::addColumn<QString>("roots");
        QTest::newRow("拔") << "拔" << "扌 𠂇 又 丶";
        QTest::newRow("跋") << "跋" << "口 止 𠂇 又 丶";
        QTest::newRow("茇") << "茇" << "艹 𠂇 又 丶";
    }

    void textbookSplitOverCode()
    {
        QFETCH(QString, ch);
        QFETCH(QString, roots);
        const Decomposition d = m_decomposer->decompose(ch);
        QStringList all;
        for (const RootUse &r : d.roots)
            all << r.root;
        QCOMPARE(all.join(' '), roots);
    }

    // A decomposition that misses the code says so in the flag column.
    void reportFlagsCodeMisses()
    {
        Decomposition d;
        d.roots << RootUse{QStringLiteral("口"), 'k', 0, {0, 1, 2}} << RootUse{QStringLiteral("丨"), 'h', 7, {3}};
        d.coded = {0, 1};
        d.code = QStringLiteral("khd");
        const QString line = reportLine(QStringLiteral("中"), QStringLiteral("khk"), QStringLiteral("k"), d);
        QCOMPARE(line.section('\t', 6), QStringLiteral("code khd: "));
        d.code = QStringLiteral("khk");
        QCOMPARE(reportLine(QStringLiteral("中"), QStringLiteral("khk"), QStringLiteral("k"), d).section('\t', 6),
                 QString());
    }

private:
    std::unique_ptr<Decomposer> m_decomposer;
};

QTEST_GUILESS_MAIN(TestDecomposition)
#include "tst_decomposition.moc"
