/*
 * Looks up display strings by achievement number and language. The three achievement functions
 * share one path: Find turns the number into a table entry or null, the caller chooses one of its
 * three rows, and Pick copies the text in the column that Column gives for the language. The list
 * title and the pop-up heading need no number and pass a row of their own to the same Pick. The
 * sign-in notice has a separate switch and returns plain pointers to literals. The tables are
 * constant and no call changes anything, so calls can come in any order.
 */
#include "achievements/AchievementTexts.h"

#include <array>

namespace Ossel {

namespace AchievementTexts {

namespace {

// Column order of every text row.
constexpr int LanguageCount = 6;
using Row = std::array<const char*, LanguageCount>;

// One achievement in all languages. Its number isn't stored: the position in kEntries decides it,
// so inserting or moving an entry renumbers those after it. Each row must list all six texts in
// column order, since std::array fills missing ones with null pointers without a compile error,
// and building a std::string from null is undefined.
struct Entry {
    Row Title;
    // The braces in kEntries fill the rows by position. All three have the same type, so
    // reordering these members would swap the texts and still compile.
    Row Locked;
    Row Earned;
};

// Rows 1 to 15; columns English, French, German, Japanese, Simplified and
// Traditional Chinese.
const std::array<Entry, 15> kEntries{{
    {{"Dev Mode", "Mode Développeur", "Entwickler-Modus", "チートモード", "作弊模式", "作弊模式"},
     {"The protagonist always has to be special... right?",
      "Le protagoniste doit toujours avoir un truc de spécial... pas vrai ?",
      "Der Protagonist muss besonders sein... Oder?", "ボスキャラには必ずパワーアッ プの段階ってのがありますよね。",
      "主人公总是要有些特别的地方……", "主人公總是要有些特別的地方……"},
     {"A must-have ability of every protagonist... wait, you're telling me it's yours?",
      "Une capacité indispensable à chaque protagoniste... attends, tu me dis que c'est la tienne ?",
      "Eine fundamentale Fähigkeit eines Protagonisten... Warte, sie gehört dir?", "あれ、今回は自分側？",
      "穿越者必有的能力……还是说， 这是你的？", "穿越者必有的能力……還是說， 這是你的？"}},
    {{"The Light of Courage", "La Lumière du Courage", "Das Licht im Dunkeln", "勇気の光", "勇气即光明", "勇氣即光明"},
     {"Lead the white paladin to fight the darkness.", "Mène le paladin blanc à combattre les ténèbres.",
      "Führe den weißen Paladin in den Kampf gegen die Dunkelheit.", "闇と戦う白い騎士を導け",
      "引领光明的骑士战胜黑暗。", "引領光明的騎士戰勝黑暗。"},
     {"Brannoc became the hero! Our adventure is about to begin... Eh? It's nearly the end already?",
      "Brannoc est devenu le héros ! Notre aventure ne fait que commencer... Hein ? C'est déjà presque la fin ?",
      "Brannoc ist zum Helden geworden! Unser Abenteuer beginnt gleich... Hä? Es ist schon fast vorbei?",
      "Brannocが勇者になった！冒険はこれからだ…え？もうすぐ終わり？",
      "Brannoc成为了勇者！我们的冒险即将开始……诶？已经快结束了？",
      "Brannoc成為了勇者！我們的冒險即將開始……誒？已經快結束了？"}},
    {{"The Strength of Courage", "La Force du Courage", "Die Stärke des Muts", "勇気の力", "勇气即力量", "勇氣即力量"},
     {"Lead the mercenary to face the darkness.", "Mène le mercenaire à combattre les ténèbres.", "Die Stärke des Muts",
      "闇に打ち勝つ傭兵を導け", "引领勇敢的佣兵击退黑暗。", "引領勇敢的傭兵擊退黑暗。"},
     {"Sillo became the hero! Time to ask the king for a reward!",
      "Sillo est devenue l'héroïne ! C'est le moment de demander une récompense au roi !",
      "Sillo ist zur Heldin geworden! Zeit, den König um eine Belohnung zu bitten!",
      "Silloが勇者になった！王様にご褒美をもらいに行こう！", "Sillo成为了勇者！该向国王讨赏了！",
      "Sillo成為了勇者！該向國王討賞了！"}},
    {{"Forging your Destiny", "Forger la Destinée", "Schmiede dein Schicksal", "運命を切り開く", "命运探求者",
      "命運探求者"},
     {"You can make it, together!", "Vous pouvez le faire, ensemble !", "Ihr könnt es schaffen, gemeinsam!",
      "共に進もう！", "你能行的！", "你能行的！"},
     {"All good things come to an end. At least you had a memorable adventure.",
      "Toutes les bonnes choses ont une fin. Au moins vous avez eu une aventure mémorable.",
      "Alle guten Dinge haben ihr Ende. Zumindest hattet ihr ein erinnerungswertes Abenteuer.",
      "楽しい時間にも終わりは来る …しかし冒険の思い出は永遠に", "天下没有不散的宴席，但至少你们 的冒险值得怀念。",
      "天下沒有不散的宴席，但至少你們 的冒險值得懷念。 "}},
    {{"A Hurried Goodbye", "Un Adieu Précipité", "Ein schneller Abschied", "急ぎ過ぎた別れ", "就此别过", "就此別過"},
     {"It'll only take a second...", "Ça ne prendra qu’une seconde...", "Nur ein Augenblick...", "たったの数秒…",
      "很快就好……", "很快就好……"},
     {"You may have been too cautious, but at least you sent your friend back home in one piece.",
      "Tu as peut-être été trop prudent, mais au moins tu as renvoyé ton ami chez lui en une pièce.",
      "Du warst wohl zu vorsichtig, aber immerhin ist dein Freund zurück daheim.",
      "慎重になりすぎたかもしれない。 友達 を送り返せただけでも良し としよう。",
      "你或许行事慎重了点，但至少平安 送朋友回家了。", "你或許行事慎重了點，但至少平安 送朋友回家了。"}},
    {{"A Drop in the Ocean", "Une Goutte dans l’Océan", "Ein Tropfen im Ozean", "大海の一滴", "沧海一粟", "滄海一粟"},
     {"We'll make it home, one way or another.", "On te renverra chez toi, d’une façon ou d’une autre.",
      "Wir kommen nach Hause, egal wie.", "家に帰ることはできるだろう。 それがどのような過程であっ ても。",
      "我们会回去的，总有回家的路。", "我們會回去的，總有回家的路。"},
     {"Even in the fantasy world, not everyone can be a hero.",
      "Même dans un monde de fantasy, le rôle de héros ne convient pas à tout le monde.",
      "Selbst in einer Fantasy-Welt kann nicht jeder ein Held sein.",
      "幻想の世界でも、誰もが英雄に なれるとは限らない。", "虽然到了异世界，但也不代表一 般人就能够成为英雄。",
      "雖然到了異世界，但也不代表一 般人就能夠成為英雄。 "}},
    {{"Feed the Demon", "Nourris le Démon", "Füttere den Dämon", "悪魔に餌を", "投喂使魔", "投餵使魔"},
     {"You know what, just eat it.", "Tu sais quoi, goûtes-y.", "Weißt du was, iss einfach.", "ただひたすら食べよう。",
      "别问了，快吃。", "別問了，快吃。"},
     {"They say that feeding a familiar spirit increases its intimacy level... that doesn't sound right...",
      "Il paraît que nourrir un esprit familier augmente son niveau d’intimité…  ça sonne bizarre…",
      "Man sagt, dass, wenn man einen Begleiter füttert, sein Intimitätslevel steigt... Da stimmt etwas nicht...",
      "使い魔に餌を与えることは親密 度を上げる っていうじゃないか。それは正しいことで はないかもしれないが…",
      "大家都说给使魔喂食可以提高好 感度。嗯？是不是提高好感度的对 象反了？",
      "大家都說給使魔餵食可以提高好 感度。嗯？是不是提高好感度的對 象反了？ "}},
    {{"Don't Feed the Demon", "Ne Nourris Pas le Démon", "Füttere nicht den Dämon", "悪魔に餌を与えるな",
      "请勿随意喂食", "請勿隨意餵食"},
     {"I'm not even that hungry anyway.", "J’ai même pas si faim de toute façon.", "Ich bin eh nicht hungrig.",
      "どちらにせよそこまで空腹では ないし。", "呃……我其实不是很饿……", "呃……我其實不是很餓……"},
     {"My dad taught me not to eat anything offered by a stranger.",
      "Mon père m’a appris à ne pas manger de la nourriture offerte par un inconnu.",
      "Mein Vater hat mir beigebracht, kein Essen von Fremden zu akzeptieren.",
      "知らない人 に貰った食べ物は食べ るなって父親に教えられました。", "爸爸跟我说，不可以随便吃陌生人 给的食物。",
      "爸爸跟我說，不可以隨便吃陌生人 給的食物。 "}},
    {{"Proving the Prophecy", "Prouver la Prophétie", "Erfülle die Prophezeiung", "予言の証明", "一语成谶", "一語成讖"},
     {"A little help here or there can keep you on your toes.", "Un peu d’aide par-ci par-là peut toujours aider.",
      "Ein bisschen Hilfe kann dich auf Trab halten.", "用心するなら 人助けをしよう。", "即使相隔再远，总有一片心意。",
      "即使相隔再遠，總有一片心意。"},
     {"You may not have noticed, but you helped someone gain their confidence.",
      "Tu n’as peut-être pas remarqué, mais tu as aidé quelqu’un à gagner en confiance.",
      "Du magst es nicht bemerkt haben, aber du hast das Selbstbewusstsein von jemanden gestärkt.",
      "知らずのうちに、あなたは人の 手助けを している。", "无论是无心还是有意，你帮助和你 说话的人取得了更好的自信。",
      "無論是無心還是有意，你幫助和你 說話的人取得了更好的自信。"}},
    {{"Beast-man Fanatic!", "Fanatique d’Homme-bêtes!", "Tier-Mann Fanatiker!", "熱狂的獣人信者", "兽人最高！",
      "獸人最高！"},
     {"Show your beast-man love! Don't worry, they won't bite.",
      "Montre de l’amour à tes hommes-bêtes ! Ne t’inquiètes pas, ils ne vont pas mordre.",
      "Zeig deine Liebe für Tier-Menschen! Keine Sorge, sie beißen nicht.",
      "君の獣人愛をみせてくれ！怖が らなくても噛まないよ。", "别担心，他们不咬人。", "別擔心，他們不咬人。"},
     {"You love them, you really love them! Shame you can't go there too...",
      "Tu les aimes, tu les aimes vraiment ! Dommage que tu ne puisses pas les rejoindre toi aussi…",
      "Du liebst sie, du liebst sie sehr! Schade, dass du nicht auch dahin kannst...",
      "愛していても、同じ場所に行け ない事は悲しい…", "为什么不喜欢呢？毛茸茸就是正义！",
      "為什麼不喜歡呢？毛茸茸就是正義！"}},
    {{"Foodie", "Gourmet", "Foodie", "グルメ", "美食达人", "美食達人"},
     {"Hear about all that food you can't eat.",
      "Écoute-le parler de toute cette nourriture que tu ne peux pas manger.",
      "Höre alles über das Essen, das du nicht kriegen kannst.", "食べる事の出来ない食事たちの話。",
      "去打听打听有什么能吃的。", "去打聽打聽有什麽可以吃的。"},
     {"What's the point in being in another place if you can't take in the culture?",
      "Quel est l’intérêt d’être dans un lieu nouveau si c’est pour ne pas s’imprégner de la culture ?",
      "Warum ist man irgendwo anders, wenn man nicht deren Kultur bewundert?",
      "違う文化の中にいて、食べない 手はないよね。",
      "到了异世界也要讲究饮食生活！你 对异世界的事物投注了许多的好 奇心。",
      "到了異世界也要講究飲食生活！你 對異世界的食物投注了許多的好 奇心。 "}},
    {{"Bad Luck", "Malchance", "Unglück", "悪運", "九死无生", "九死無生"},
     {"You can have what happen? In how many ways?", "Tout peut arriver ? De combien de façons ?",
      "Man kann bitte was passieren lassen? Und auf wie viele Arten?", "何が起きても不思議ではない？",
      "这样也可以？想不到吧。", "這樣也可以？想不到吧。"},
     {"It's always dangerous in another world. Things are never all sunshine and roses.",
      "C’est toujours dangereux dans un autre monde. Tout n’est pas rose dans la vie.",
      "In einer anderen Welt ist es immer gefährlich. Nichts ist nur Sonnenschein und Regenbögen.",
      "別の世界はいつも危 険と隣り合わせ。楽しい事ばか りだと思うと痛い目見るよ。",
      "异世界是很危险的！可别想得太美好 了喔。", "異世界是很危險的！可別想得太美好 了喔。"}},
    {{"Homecoming", "Retour à la Maison", "Rückkehr", "帰省", "劫后余生", "劫後餘生"},
     {"No matter what, help them get home.", "Quoi qu'il arrive, aide-le à rentrer chez lui.",
      "Was auch passiert, hilf ihnen, nach Hause zu kommen.", "何があろうとも、 彼らが帰る手助けを…",
      "无论发生什么，我都要帮助我的朋 友回去。", "無論發生什麽，我要幫助我的朋 友回去。"},
     {"Your friend got themselves back home! You should be proud of that at least.",
      "Ton ami a réussi à rentrer chez lui ! Tu devrais au moins en être fier.",
      "Dein Freund hat es zurück nach Hause geschafft! Darauf kann man zumindest Stolz sein.",
      "友達が無事帰れた事だけで も誇りに思うべきだ。", "你的朋友总算能够回家去了！这还 有什么可抱怨的呢？",
      "你的朋友總算能夠回家去了！這還 有什麼可抱怨的呢？ "}},
    {{"World Tourist", "Touriste Inter-monde", "Weltenbummler", "ツーリスト", "异界旅行家", "異界旅行家"},
     {"You want to fill up that album and you know it!", "Tu veux remplir cet album et tu le sais !",
      "Du willst das Fotoalbum füllen und du weiß es!", "アルバムを写真でいっぱいに！", "用照片填满相册吧！",
      "用照片填滿相冊吧！"},
     {"You've collected so many photos of another world! What? You're telling me they're all paintings?",
      "Tu as collecté tellement de photos d’un autre monde ! Quoi ? Tu me dis que ce sont toutes des peintures ?",
      "Du hast so viele Bilder einer fremden Welt gesammelt! Was? Das sind nur Gemälde?!",
      "別世界の写真をたくさん集めた みた いだね！え？これ全部イラ ストだって？",
      "异世界所有可以拍的照片都拍完 了，你也是异世界旅游大师！什么？ 你说照片里拍的都是人物？",
      "異世界所有可以拍的照片都拍完了， 你也是異世界旅遊大師！什麼？ 你說照片裡拍的都是人物？ "}},
    {{"Marching Onwards", "Aller de l’Avant", "Weiter Geht's", "前に進め", "前路无尽", "前路無盡"},
     {"I bet you can't see everything in the game!", "Je parie que tu peux pas voir tout ce qu’il y a dans le jeu !",
      "Ich wette, dass du nicht alles in diesem Spiel findest!", "まさかゲーム内の全てを 見るのはできないよね？",
      "我打赌，你绝对玩不 到游戏的全 部内容！", "我打賭，你肯定玩不 到遊戲的全 部内容！"},
     {"You've seen everything in the game! How many goes did that take?!",
      "Tu as vu tout ce que tu pouvais voir dans le jeu ! Combien d’essais ça t’a pris ?!",
      "Du hast alles gesehen, was es zu sehen gibt! Wie viele Versuche hast du gebraucht?",
      "ゲーム内の全てを見ましたね… 一体どれくらいやり込んだん ですか!?",
      "你把所有可能的路线都完成了？你  到底重玩了几次啊！", "你把所有可能的路線都完成了？你  到底重玩了幾次啊！"}},
}};

// Gives a language's column in the Row tables, from 0 to 5. The mapping is spelled out instead of
// taken from the enumerator's value, so the order of SystemLanguage doesn't matter. A change to
// the column order must be made here, in kEntries, in ListTitle and in PopUpHeading together; a
// new language also needs a larger LanguageCount.
int Column(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::French:
        return 1;
    case SystemLanguage::German:
        return 2;
    case SystemLanguage::Japanese:
        return 3;
    case SystemLanguage::ChineseSimplified:
        return 4;
    case SystemLanguage::ChineseTraditional:
        return 5;
    // English has no case of its own and arrives here with the languages that have no column, so a
    // value added to the enum later still gets a readable text.
    default:
        return 0;
    }
}

// Finds the entry for a number counted from 1, or null when there is none, which callers must test
// before they read a row. The pointer refers to a constant table that lasts as long as the
// program, so it is never freed.
const Entry* Find(int achievement)
{
    // Both ends are checked before the index is formed: 0 and 16 give null, 1 and 15 pass. The
    // upper limit is the table's own size, cast to int so that the comparison stays signed.
    if (achievement < 1 || achievement > static_cast<int>(kEntries.size())) {
        return nullptr;
    }
    // Numbers start at 1 and the array at 0, so achievement 7 reads kEntries[6], "Feed the Demon".
    // The range check above has ruled out a negative difference, which the unsigned cast would
    // turn into a huge index.
    return &kEntries[static_cast<std::size_t>(achievement - 1)];
}

// Copies one text out of a row. The subscript isn't bounds-checked: it relies on Column staying
// below LanguageCount. For Japanese, Column gives 3 and the row's fourth text is returned.
std::string Pick(const Row& row, SystemLanguage language) { return row[static_cast<std::size_t>(Column(language))]; }

} // namespace

// Reads the first row of the entry, whether or not the achievement is earned: Title(7, German)
// takes kEntries[6] and column 2 and returns "Füttere den Dämon".
std::string Title(int achievement, SystemLanguage language)
{
    const Entry* entry = Find(achievement);
    // A number outside the table is answered with an empty string, so a caller holding an unset id
    // of 0 needs no check of its own.
    return entry != nullptr ? Pick(entry->Title, language) : std::string();
}

// Progress isn't known here, so the caller chooses between this and EarnedDescription, as
// LocalAchievementElement::Init does. LockedDescription(12, French) reads column 1 of the second
// row in kEntries[11]: "Tout peut arriver ? De combien de façons ?"
std::string LockedDescription(int achievement, SystemLanguage language)
{
    const Entry* entry = Find(achievement);
    return entry != nullptr ? Pick(entry->Locked, language) : std::string();
}

// The same lookup on the third row. For achievement 8 in a language without a column it reads
// column 0 of kEntries[7]: "My dad taught me not to eat anything offered by a stranger."
std::string EarnedDescription(int achievement, SystemLanguage language)
{
    const Entry* entry = Find(achievement);
    return entry != nullptr ? Pick(entry->Earned, language) : std::string();
}

std::string ListTitle(SystemLanguage language)
{
    // Must keep the column order of kEntries, because Pick applies the same Column to it. The
    // German title carries a size tag inside its text, so the size changes for that language only,
    // and the widget showing it has to understand such tags.
    static const Row titles{"A C H I E V E M E N T S",
                            "S U C C È S",
                            "<size=50>E R R U N G E N S C H A F T E N</size>",
                            "実績",
                            "成就",
                            "成就"};
    return Pick(titles, language);
}

std::string PopUpHeading(SystemLanguage language)
{
    // Both Chinese columns must be filled even where their texts agree, as in the list title. Here
    // they differ: column 4 holds "成就解锁！" and column 5 "成就解鎖！".
    static const Row headings{"ACHIEVEMENT UNLOCKED!",
                              "SUCCÈS DEBLOQUÉ !",
                              "ERRUNGENSCHAFT ERREICHT!",
                              "実績解除！",
                              "成就解锁！",
                              "成就解鎖！"};
    return Pick(headings, language);
}

// Returns five texts at once. They point at string literals, which last for the whole program, so
// the struct can be copied and kept and nothing is freed. The braces fill its members in declared
// order, and since all are of one type, a swapped pair would still compile.
NoticeTexts Notice(SystemLanguage language)
{
    // This doesn't go through Column: German and Japanese have columns in the tables but no case
    // here, so they read the default notice in English.
    switch (language) {
    case SystemLanguage::French:
        // The compiler joins the adjacent pieces of the body into one string, so a piece must end
        // with a space where the next one goes on with a new word.
        return {"Non Connecté.",
                "Pour voir les succès vous devez être connecté à internet et au Google Play Games.\n\nTous les succès "
                "obtenus seront sauvegardés localement et actualisés la prochaine fois que vous ouvrirez le jeu en "
                "étant connecté au Google Play Games.",
                "Retour", "Connecté", "View Local Achievements Menu"};
    case SystemLanguage::ChineseSimplified:
        return {"尚未登入",
                "你需要接入互联网并登入 Google Play 来查看成就。\n\n本次游戏中解锁的成就会保存在本地并在下次登入 "
                "Google Play Games 时更新到云端。",
                "返回", "登入", "查看离线成就菜单"};
    case SystemLanguage::ChineseTraditional:
        return {"尚未登入",
                "您需要連接網路並登入 Google Play 才能查看成就。\n\n本次遊戲中解鎖的成就會保存在本機，並於下次登入 "
                "Google Play Games 時更新到雲端。",
                "返回", "登入", "查看離綫成就菜單"};
    default:
        return {"Not Logged In.",
                "To view achievements you need to be connected to the internet and logged into Google Play Games."
                "\n\nAny achievements earned will be saved locally and updated next time you open the game while "
                "connected to Google Play Games.",
                "Return", "Log In", "View Local Achievements Menu"};
    }
}

} // namespace AchievementTexts

} // namespace Ossel
