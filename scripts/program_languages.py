"""What the program tells a screen reader of its picture in each language
the accessibility checks start it in, and the locale variables that choose
that language. Shared by the accessibility test (tests/e2e) and the
screen-reader speech check; the texts are those of translations/zav_LL.ts.

The window's name is not here: it is the caption, the same in every
language. Its description, how to use the program, is.

    language = LANGUAGES["de"]
    zav = session.start_program(program, language.locale)
    language.read("Kurbelwinkel 120 Grad, angehalten.")  # (120, "holding")
"""

import re
from dataclasses import dataclass, field, replace

# The motions the program tells, named by their English words.
MOTIONS = ("running forward", "running backward", "holding", "in hand mode")


@dataclass(frozen=True)
class Language:
    """locale: the variables the program is started with, on top of the
    session's C.UTF-8; speech: the language a screen reader speaks it in;
    sentence: the description, with {angle} and {motion} where the crank's
    angle in degrees and the motion's words go; words: the motion's words,
    in the order of MOTIONS; usage: the window's description, how to use
    the program."""
    locale: dict
    speech: str
    picture_name: str
    sentence: str
    words: tuple
    usage: str
    description: re.Pattern = field(init=False, repr=False, compare=False)

    def __post_init__(self):
        motion = "(" + "|".join(re.escape(word) for word in self.words) + ")"
        pattern = (re.escape(self.sentence).replace(r"\{angle\}", r"(\d+)")
                   .replace(r"\{motion\}", motion))
        object.__setattr__(self, "description", re.compile(pattern))

    def read(self, description):
        """(angle, motion) that a description in this language tells, the
        motion in MOTIONS' words; None when it is no such description."""
        match = self.description.fullmatch(description)
        if not match:
            return None
        return int(match.group(1)), MOTIONS[self.words.index(match.group(2))]

    def describe(self, angle, motion):
        """The description that read gives (angle, motion) for."""
        return self.sentence.format(angle=angle, motion=self.words[MOTIONS.index(motion)])


# The program's own language: the session's C.UTF-8 chooses it.
ENGLISH = Language(
    locale={}, speech="en", picture_name="Opposed-piston engine cut-away",
    sentence="Crank at {angle} degrees, {motion}.", words=MOTIONS,
    usage=("Period, asterisk or space: stop, then step forward; slash: stop, then step back; "
           "plus or comma: run forward; minus: run backward; pointer over the picture: the "
           "nearer its top-left corner, the faster; click: hand mode on or off, in which moving "
           "the pointer down steps forward and up steps back; Escape or double-click: quit."))

LANGUAGES = {
    "en": ENGLISH,
    "de": Language(
        locale={"LANGUAGE": "de"}, speech="de", picture_name="Gegenkolbenmotor im Schnitt",
        sentence="Kurbelwinkel {angle} Grad, {motion}.",
        words=("läuft vorwärts", "läuft rückwärts", "angehalten", "im Handbetrieb"),
        usage=("Punkt, Stern oder Leertaste: anhalten, dann schrittweise vorwärts; "
               "Schrägstrich: anhalten, dann schrittweise rückwärts; Plus oder Komma: vorwärts "
               "laufen; Minus: rückwärts laufen; Zeiger über dem Bild: je näher an seiner linken "
               "oberen Ecke, desto schneller; Klick: Handbetrieb ein oder aus, in dem eine "
               "Zeigerbewegung nach unten den Motor einen Schritt vorwärts dreht, nach oben "
               "einen zurück; Escape oder Doppelklick: beenden.")),
    # Chosen by LC_ALL alone, a locale that the C library here need not
    # have: Qt reads the name from the variable.
    "ja": Language(
        locale={"LC_ALL": "ja_JP.UTF-8"}, speech="ja",
        picture_name="対向ピストンエンジンの断面図",
        sentence="クランク角{angle}度、{motion}。",
        words=("正転", "逆転", "停止中", "手動モード"),
        usage=("ピリオド、アスタリスク、スペース：停止してから1コマ進む。"
               "スラッシュ：停止してから1コマ戻る。プラスまたはカンマ：正転。マイナス：逆転。"
               "画像上のポインター：左上隅に近いほど速い。クリック：手動モードのオン・オフ。"
               "手動モードでは、ポインターを下へ動かすと1コマ進み、上へ動かすと1コマ戻る。"
               "Escapeまたはダブルクリック：終了。")),
    # A language the program has no translation for: everything as in English.
    "xx": replace(ENGLISH, locale={"LANGUAGE": "xx"}),
}
