/*
 * Holds the wording of the help screen in six languages and hands it out in two forms. One list of
 * widget paths is shared by the languages, and each language has a column of texts in the same
 * order; Pair joins them by index into tables at compile time. HelpTextsFor returns the table for
 * a language, and HelpButtonLabelsFor picks the last three texts of a column again together with a
 * number for each. Everything therefore rests on the order of the rows: a text moved in one column
 * lands on the wrong widget.
 */
#include "screens/menus/HelpTexts.h"
#include "ui/PerLanguage.h"

#include <array>
#include <cstddef>

namespace Ossel {

namespace {

// To add a text, raise this count and put the path and all six translations at the same index. Too
// many entries in an array fail to compile, but too few do not: the missing ones at the end become
// null pointers. A row inserted before index 30 also shifts the button labels, which
// HelpButtonLabelsFor reads by number.
constexpr std::size_t kCount = 33;

// Paths below the scroll view's content, except the title's.
constexpr std::array<const char*, kCount> kPaths{
    "Title",
    "Scroll View/Viewport/Content/Text (1)",
    "Scroll View/Viewport/Content/Heading Object/Heading",
    "Scroll View/Viewport/Content/Text (3)",
    "Scroll View/Viewport/Content/Subheadding/Heading",
    "Scroll View/Viewport/Content/Subheadding/Body",
    "Scroll View/Viewport/Content/Subheadding (2)/Heading",
    "Scroll View/Viewport/Content/Subheadding (2)/Body",
    "Scroll View/Viewport/Content/Subheadding (1)/Heading",
    "Scroll View/Viewport/Content/Subheadding (1)/Body",
    "Scroll View/Viewport/Content/Subheadding (3)/Heading",
    "Scroll View/Viewport/Content/Subheadding (3)/Body",
    "Scroll View/Viewport/Content/RateGameButton/Heading",
    "Scroll View/Viewport/Content/RateGameButton/Body",
    "Scroll View/Viewport/Content/SkipMode/Heading",
    "Scroll View/Viewport/Content/SkipMode/Body",
    "Scroll View/Viewport/Content/Heading Object (4)/Heading",
    "Scroll View/Viewport/Content/Text (7)",
    "Scroll View/Viewport/Content/Subheadding (4)/Heading",
    "Scroll View/Viewport/Content/Subheadding (4)/Body",
    "Scroll View/Viewport/Content/Subheadding (5)/Heading",
    "Scroll View/Viewport/Content/Subheadding (5)/Body",
    "Scroll View/Viewport/Content/Heading Object (5)/Heading",
    "Scroll View/Viewport/Content/Text (8)",
    "Scroll View/Viewport/Content/Subheadding (6)/Heading",
    "Scroll View/Viewport/Content/Subheadding (6)/Body",
    "Scroll View/Viewport/Content/Heading Object (2)/Heading",
    "Scroll View/Viewport/Content/Text (5)",
    "Scroll View/Viewport/Content/Heading Object (3)/Heading",
    "Scroll View/Viewport/Content/Text (6)",
    "Scroll View/Viewport/Content/RestartButtonGroup/RestartButton/Text",
    "Scroll View/Viewport/Content/DeleteUserDataGroup/DeleteUserDataButton/Text",
    "Scroll View/Viewport/Content/FFButtonGroup/FForwardButton/Text",
};

using Column = std::array<const char*, kCount>;

// Neighbouring literals without a comma between them form one entry, which is how the long texts
// are wrapped. A comma lost between two entries therefore joins them, moves every later text up by
// one and leaves the last one null, with no compile error. Each wrapped piece must also keep its
// trailing space, or two words run together. Entry 29 mentions the Force Next Message button,
// whose label is entry 32, so the two are to be changed together.
constexpr Column kEnglish{
    "O S S E L   User guide",
    "Welcome to your new messaging application. Please refer to the following if you need any help.",
    "Settings",
    "This menu lets you adjust various aspects of the application.",
    "Achievements",
    "Allows you to track the progress of your latest achievements.",
    "Message Search",
    "The message search finds a word or phrase in your messages. Selecting a search result will jump to that message.",
    "Sound & Effects Buttons",
    "Allows you to toggle music and sound effect playback.",
    "Language Button",
    "Opens a menu that lets you change the application language.",
    "Rate this game Button",
    "Opens the game's store page in your browser. Give us a shout out if you want!",
    "Skip Mode Button",
    "Automatically skips longer intervals between messages.",
    "Album",
    "This menu lets you view received photos.",
    "Locked Media",
    "This icon indicates that a given photo hasn't been unlocked yet.",
    "Viewing Media",
    "Selecting an unlocked photo will open it. Double tapping will zoom, tapping once will close the full-screen view. "
    "Tapping and dragging will pan the view.",
    "Bookmarks",
    "The bookmarks menu lets you jump to specified locations in the story.",
    "Jumping",
    "To jump to a point in the story, tap twice on that point in the list. Please note: you can only jump to points "
    "you "
    "have previously seen.",
    "Need anything else?",
    "The bottom of the Settings menu contains links to our website and social media pages. Feel free to reach out to "
    "us!",
    "My game is stuck!!",
    "In the unlikely situation the game is stuck, or you just want to start over from scratch, use the buttons below "
    "to "
    "recover your game. Note: Please use the Force Next Message button cautiously. (Also please let us know about any "
    "bugs T_T)",
    "RESTART FROM BEGINNING",
    "DELETE ALL USER DATA",
    "FORCE NEXT MESSAGE",
};

// The size and bold tags are part of the strings, and a pair may span a wrapped entry: entry 7
// opens its size tag in the first literal and closes it in the second. Rewording the end of such a
// text must keep the closing tag. Entry 27 sends the reader to the "Options" menu, so it has to
// follow the heading in entry 2.
constexpr Column kFrench{
    "<size=55> O S S E L   Guide Utilisateur</size>",
    "<size=45>Bienvenue dans votre nouvelle messagerie. Consultez ce qui suit si vous avez besoin d'aide.</size>",
    "Options",
    "<size=45>Ce menu vous permet de régler divers aspects de l'application.</size>",
    "<b>Succès</b>",
    "<size=45>Permet de suivre la progression de vos derniers succès.</size>",
    "<b>Recherche de messages</b>",
    "<size=45>La recherche trouve un mot ou une phrase dans vos messages. Choisir un résultat vous amène à ce "
    "message.</size>",
    "<b>Boutons Musique et Effets</b>",
    "<size=45>Permettent d'activer ou de couper la musique et les effets sonores.</size>",
    "<b>Bouton Langue</b>",
    "<size=45>Ouvre un menu pour changer la langue de l'application.</size>",
    "<b>Bouton Noter ce Jeu</b>",
    "<size=45>Ouvre la page du jeu dans la boutique, dans votre navigateur. Laissez-nous un mot si le cœur vous en dit "
    "!</size>",
    "<b>Bouton Mode Accéléré</b>",
    "<size=45>Saute automatiquement les longues attentes entre les messages.</size>",
    "Album",
    "<size=45>Ce menu vous permet de voir les photos reçues.</size>",
    "<b>Photos verrouillées</b>",
    "<size=45>Cette icône indique qu'une photo n'a pas encore été débloquée.</size>",
    "<b>Voir les photos</b>",
    "<size=45>Touchez une photo débloquée pour l'ouvrir. Touchez deux fois pour zoomer, une fois pour fermer "
    "l'affichage plein écran. Touchez et glissez pour déplacer la vue.</size>",
    "<b>Marque-pages</b>",
    "<size=45>Le menu des marque-pages vous permet d'aller à certains moments de l'histoire.</size>",
    "<b>Sauter</b>",
    "<size=45>Pour aller à un moment de l'histoire, touchez-le deux fois dans la liste. Attention : seuls les moments "
    "déjà vus sont accessibles.</size>",
    "<b>Besoin d'autre chose ?</b>",
    "<size=45>Le bas du menu Options contient des liens vers notre site et nos réseaux sociaux. N'hésitez pas à nous "
    "écrire !</size>",
    "<b>Mon jeu est bloqué !!</b>",
    "<size=45>Si par malheur le jeu est bloqué, ou si vous voulez tout recommencer, utilisez les boutons ci-dessous. "
    "Attention : utilisez le bouton Forcer le prochain message avec prudence. (Et signalez-nous les bugs T_T)</size>",
    "RECOMMENCER DU DÉBUT",
    "SUPPRIMER TOUTES LES DONNÉES UTILISATEUR",
    "FORCER LE PROCHAIN MESSAGE",
};

// The body texts refer to other entries here as well: entry 27 names the settings menu headed by
// entry 2, and entry 29 quotes the label in entry 32 in ordinary capitals. The spaces at the start
// of the title belong to the string and are passed on with it.
constexpr Column kGerman{
    "  O S S E L  Nutzer Guide",
    "<size=45>Willkommen in deiner neuen Nachrichten-App. Hier findest du Hilfe, falls du sie brauchst.</size>",
    "Einstellungen",
    "<size=45>In diesem Menü kannst du verschiedene Dinge der App einstellen.</size>",
    "<b>Erfolge</b>",
    "<size=45>Zeigt den Fortschritt deiner neuesten Erfolge.</size>",
    "<b>Nachrichtensuche</b>",
    "<size=45>Die Suche findet ein Wort oder einen Satz in deinen Nachrichten. Ein Treffer springt zu dieser "
    "Nachricht.</size>",
    "<b>Musik- und Effekt-Tasten</b>",
    "<size=45>Schalten Musik und Soundeffekte ein oder aus.</size>",
    "<b>Sprach-Taste</b>",
    "<size=45>Öffnet ein Menü, in dem du die Sprache der App wechseln kannst.</size>",
    "<b>Bewerten-Taste</b>",
    "<size=45>Öffnet die Seite des Spiels im Store in deinem Browser. Wir freuen uns über ein paar Worte!</size>",
    "<b>Überspringen-Taste</b>",
    "<size=45>Überspringt automatisch längere Pausen zwischen Nachrichten.</size>",
    "<b>Album</b>",
    "<size=45>In diesem Menü siehst du die erhaltenen Fotos.</size>",
    "<b>Gesperrte Medien</b>",
    "<size=45>Dieses Symbol zeigt, dass ein Foto noch nicht freigeschaltet ist.</size>",
    "<b>Medien ansehen</b>",
    "<size=45>Tippe auf ein freigeschaltetes Foto, um es zu öffnen. Doppeltippen zoomt, einmal Tippen schließt die "
    "Vollbildansicht. Tippen und Ziehen verschiebt die Ansicht.</size>",
    "<b>Lesezeichen</b>",
    "<size=45>Mit dem Lesezeichen-Menü springst du an bestimmte Stellen der Geschichte.</size>",
    "<b>Springen</b>",
    "<size=45>Um an eine Stelle der Geschichte zu springen, tippe sie in der Liste zweimal an. Beachte: Du kannst nur "
    "zu Stellen springen, die du schon gesehen hast.</size>",
    "<b>Noch etwas?</b>",
    "<size=45>Unten im Einstellungsmenü findest du Links zu unserer Webseite und unseren sozialen Netzwerken. Melde "
    "dich gern!</size>",
    "<b>Mein Spiel hängt!!</b>",
    "<size=45>Falls das Spiel einmal hängt oder du ganz von vorn beginnen willst, helfen dir die Tasten unten. "
    "Hinweis: "
    "Nutze die Taste Nächste Nachricht anzeigen mit Vorsicht. (Und sag uns bitte Bescheid, wenn du Fehler findest "
    "T_T)</size>",
    "NEUANFANG",
    "LÖSCHEN ALLER SPIELDATEN",
    "NÄCHSTE NACHRICHT ANZEIGEN",
};

// Wrapped literals here break in the middle of a word, as in entry 21, because the text has no
// spaces between words. The pieces must join without one, since a space added at the break would
// show on the screen. Entry 29 quotes the label of entry 32 exactly as it is written there.
constexpr Column kJapanese{
    "<b> O S S E L ユーザガイド</b>",
    "<size=45>新しいメッセージアプリへようこそ。困ったときは以下をご覧ください。</size>",
    "<b>設定</b>",
    "<size=45>このメニューでアプリのさまざまな項目を調整できます。</size>",
    "<b>実績</b>",
    "<size=45>最近の実績の進み具合を確認できます。</size>",
    "<b>メッセージ検索</b>",
    "<size=45>メッセージの中から言葉やフレーズを探します。検索結果を選ぶとそのメッセージへ移動します。</size>",
    "<b>音楽・サウンドボタン</b>",
    "<size=45>音楽と効果音のオン・オフを切り替えます。</size>",
    "<b>言語ボタン</b>",
    "<size=45>アプリの言語を変更するメニューを開きます。</size>",
    "<b>ゲーム評価ボタン</b>",
    "<size=45>ブラウザでゲームのストアページを開きます。よろしければ応援の声をお寄せください！</size>",
    "<b>スキップボタン</b>",
    "<size=45>メッセージ間の長い待ち時間を自動的にスキップします。</size>",
    "<b>アルバム</b>",
    "<size=45>このメニューで受け取った写真を見ることができます。</size>",
    "<b>ロック中の写真</b>",
    "<size=45>このアイコンはまだ解放されていない写真を示します。</size>",
    "<b>写真を見る</b>",
    "<size=45>解放された写真を選ぶと開きます。ダブルタップで拡大、1回タップで全画面表示を閉じます。タップしたままドラッ"
    "グすると表示を動かせます。</size>",
    "<b>ブックマーク</b>",
    "<size=45>ブックマークメニューで物語の特定の場面へ移動できます。</size>",
    "<b>ジャンプ</b>",
    "<size=45>物語の場面へ移動するには、リストのその場面を2回タップしてください。注意：移動できるのは一度見た場面だけで"
    "す。</size>",
    "<b>その他のお問い合わせ</b>",
    "<size=45>設定メニューの下部に、公式サイトとSNSへのリンクがあります。お気軽にご連絡ください！</size>",
    "<b>ゲームが進まない！！</b>",
    "<size=45>"
    "万が一ゲームが進まなくなったときや、最初からやり直したいときは、下のボタンでゲームを復旧できます。注意：「"
    "次のメッセージへ」ボタンは慎重にお使いください。（不具合があればお知らせください T_T）</size>",
    "最初から再開",
    "ユーザーデータ全削除",
    "次のメッセージへ",
};

// Only headings carry tags in this column; the bodies have no size tag, unlike the French, German
// and Japanese ones. In entry 29 the short middle literal ends with the space that separates the
// sentence from the "T_T" after it. The button name quoted in that entry is the text of entry 32.
constexpr Column kSimplified{
    "<b>O S S E L   用户指南</b>",
    "欢迎使用你的新通讯应用。需要帮助时请参阅以下内容。",
    "<b>设定</b>",
    "此菜单可调整应用的各项设置。",
    "<b>成就</b>",
    "查看你最近成就的进度。",
    "<b>消息搜索</b>",
    "在消息中查找字词或短语。选择搜索结果即可跳转到该消息。",
    "<b>音乐与音效按钮</b>",
    "开启或关闭音乐和音效。",
    "<b>语言按钮</b>",
    "打开更改应用语言的菜单。",
    "<b>为游戏评分按钮</b>",
    "在浏览器中打开游戏的商店页面。欢迎给我们留言！",
    "<b>快进模式按钮</b>",
    "自动跳过消息之间较长的等待。",
    "<b>相册</b>",
    "此菜单可查看收到的照片。",
    "<b>未解锁的照片</b>",
    "此图标表示该照片尚未解锁。",
    "<b>查看照片</b>",
    "选择已解锁的照片即可打开。双击放大，单击关闭全屏显示，按住拖动可移动画面。",
    "<b>书签</b>",
    "书签菜单可跳转到故事中的指定位置。",
    "<b>跳转</b>",
    "要跳转到故事中的某一处，请在列表中点击该处两次。注意：只能跳转到已经看过的位置。",
    "<b>还需要什么吗？</b>",
    "设定菜单底部有我们网站和社交媒体的链接。欢迎联系我们！",
    "<b>游戏卡住了！！</b>",
    "万一游戏卡住，或者你想从头再来，请使用下面的按钮恢复游戏。注意：请谨慎使用“快进至下一条”按钮。（发现错误也请告诉我"
    "们 "
    "T_T）",
    "重新开始游戏",
    "删除所有游戏数据",
    "快进至下一条",
};

// This is a translation of its own and not the simplified column in other characters: messages,
// menus and double taps are worded differently. A change to one of the two columns therefore has
// to be written out again for the other. The bodies are again without size tags, and entry 29
// quotes entry 32.
constexpr Column kTraditional{
    "<b>O S S E L   使用者指南</b>",
    "歡迎使用你的新通訊應用。需要幫助時請參閱以下內容。",
    "<b>設定</b>",
    "此選單可調整應用的各項設定。",
    "<b>成就</b>",
    "查看你最近成就的進度。",
    "<b>訊息搜尋</b>",
    "在訊息中尋找字詞或短語。選擇搜尋結果即可跳轉到該訊息。",
    "<b>音樂與音效按鈕</b>",
    "開啟或關閉音樂和音效。",
    "<b>語言按鈕</b>",
    "開啟更改應用語言的選單。",
    "<b>給遊戲評分按鈕</b>",
    "在瀏覽器中開啟遊戲的商店頁面。歡迎給我們留言！",
    "<b>快轉模式按鈕</b>",
    "自動跳過訊息之間較長的等待。",
    "<b>相簿</b>",
    "此選單可查看收到的照片。",
    "<b>未解鎖的照片</b>",
    "此圖示表示該照片尚未解鎖。",
    "<b>查看照片</b>",
    "選擇已解鎖的照片即可開啟。輕觸兩下放大，輕觸一下關閉全螢幕顯示，按住拖曳可移動畫面。",
    "<b>書籤</b>",
    "書籤選單可跳轉到故事中的指定位置。",
    "<b>跳轉</b>",
    "要跳轉到故事中的某一處，請在列表中輕觸該處兩下。注意：只能跳轉到已經看過的位置。",
    "<b>還需要什麼嗎？</b>",
    "設定選單底部有我們網站和社群媒體的連結。歡迎聯絡我們！",
    "<b>遊戲卡住了！！</b>",
    "萬一遊戲卡住，或者你想從頭再來，請使用下面的按鈕恢復遊戲。注意：請謹慎使用「快進至下一條」按鈕。（發現錯誤也請告訴"
    "我們 "
    "T_T）",
    "重新開始遊戲",
    "刪除所有遊戲數據",
    "快進至下一條",
};

using Table = std::array<HelpText, kCount>;

// Joins the shared paths with one language's texts by index. Index 30, for instance, pairs the
// RestartButton path with "RESTART FROM BEGINNING" in the English column. The parameter type fixes
// the column's length at kCount, so the loop cannot run past either array, but a null text from a
// short column would be copied like any other.
constexpr Table Pair(const Column& texts)
{
    Table table{};
    for (std::size_t i = 0; i < kCount; ++i) {
        table[i] = {kPaths[i], texts[i]};
    }
    return table;
}

// As constexpr objects at namespace scope, the tables are built by the compiler and last for the
// whole run. They copy only pointers to the literals, so the columns and the tables share the same
// text.
constexpr Table kEnglishTable = Pair(kEnglish);
constexpr Table kFrenchTable = Pair(kFrench);
constexpr Table kGermanTable = Pair(kGerman);
constexpr Table kJapaneseTable = Pair(kJapanese);
constexpr Table kSimplifiedTable = Pair(kSimplified);
constexpr Table kTraditionalTable = Pair(kTraditional);

} // namespace

std::span<const HelpText> HelpTextsFor(SystemLanguage language)
{
    // The tables go in the order English, French, German, Japanese, Simplified, Traditional. They
    // all have the same type, so two swapped arguments would still compile and show the wrong
    // language. The result is a view of all 33 rows and copies none of them.
    return PerLanguage(language, kEnglishTable, kFrenchTable, kGermanTable, kJapaneseTable, kSimplifiedTable,
                       kTraditionalTable);
}

// Returns the labels of the restart, delete and force buttons, which are also the last three rows
// of the table from HelpTextsFor. Reading them from the same columns keeps both results in the
// same wording.
const HelpButtonLabels& HelpButtonLabelsFor(SystemLanguage language)
{
    // Indices 30, 31 and 32 match the last three paths in kPaths, and nothing but this order ties
    // them together. The number beside each label is chosen per language: the delete label has 700
    // in English, 900 in French and 500 in German. These objects are static because a reference to
    // one of them is returned; they are built on the first call and then reused.
    static const HelpButtonLabels english{{kEnglish[30], 800}, {kEnglish[31], 700}, {kEnglish[32], 700}};
    static const HelpButtonLabels french{{kFrench[30], 800}, {kFrench[31], 900}, {kFrench[32], 900}};
    static const HelpButtonLabels german{{kGerman[30], 400}, {kGerman[31], 500}, {kGerman[32], 900}};
    static const HelpButtonLabels japanese{{kJapanese[30], 400}, {kJapanese[31], 500}, {kJapanese[32], 500}};
    static const HelpButtonLabels simplified{{kSimplified[30], 400}, {kSimplified[31], 500}, {kSimplified[32], 500}};
    static const HelpButtonLabels traditional{
        {kTraditional[30], 400}, {kTraditional[31], 500}, {kTraditional[32], 500}};
    // Takes the same language order as HelpTextsFor, and here too the arguments share one type, so
    // the compiler would not notice a swap.
    return PerLanguage(language, english, french, german, japanese, simplified, traditional);
}

} // namespace Ossel
