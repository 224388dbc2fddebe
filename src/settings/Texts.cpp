/*
 * Builds the table of quotes, each with a hashtag and an attribution derived from the author's
 * name. Rows give just author and quote, and `by` works out the rest, so the name cannot differ
 * between the two derived texts. The table is filled during static initialisation, and code that
 * runs in other static initialisers must not rely on it.
 */
#include "settings/Texts.h"

namespace zepta::Config {
namespace {

// Takes the author first, but fills Quote in its own field order: quote, hashtag, attribution. All
// are QStrings, so the compiler would not notice a mix-up.
Quote by(const QString& author, const QString& quote)
{
    // `remove` changes the string it is called on, hence the copy of the constant `author`. "Baron
    // von Pixel" gives "#BaronvonPixel" and "– Baron von Pixel". Only blanks are dropped; a hyphen
    // or an apostrophe would stay in the hashtag.
    return {quote, '#' + QString(author).remove(' '), "– " + author};
}

// A plain pointer to a literal needs no construction at start-up; `by` receives a temporary
// QString made from it.
constexpr const char* UNNAMED = "Unknown Artist";

} // namespace

// Every author is made up.
const std::array<Quote, 37> ZEPTA_QUOTES{
    by("Polly Gon", "Every side of you is your good side."),
    by("Polly Gon", "Give a picture corners and it will go somewhere."),
    by("Polly Gon", "Three points are enough to start an argument, or a painting."),
    by("Vera Vertex", "Art begins where two lines disagree."),
    by("Otto Octagon", "A circle is a square that kept practising."),
    by("Captain Kaleido", "Turn the world a little and it turns into a pattern."),
    by("Madame Mirror", "Half a face, told twice, is a whole new story."),
    by("Rhonda Rhombus", "Lean a little. It looks like an idea."),
    by("Tess Ellation", "Repeat yourself until it becomes beautiful."),
    by("Doctor Diagonal", "The shortest way to a picture is across it."),
    by("Hugh Saturation", "Colour is light showing off."),
    by("Perry Meter", "Walk the edge and the middle will look after itself."),
    by("Ivy Isosceles", "Balance is two equal doubts on a firm base."),
    by("Professor Prism", "Plain daylight has seven things to tell you."),
    by("Baron von Pixel", "Great works are small squares that got along."),
    by("Ellie Ipse", "Why have one centre when you could have two?"),
    by("Sir Cumference", "Go all the way round before you call it finished."),
    by("Aunt Aperture", "Open up, and let the background worry."),
    by("Lady Lozenge", "A diamond is a square in a party mood."),
    by("Tan Gent", "Touch the subject once, then keep going."),
    by("Major Magenta", "Be the colour the rainbow forgot."),
    by("Sym Metry", "What the left hand dreams, the right hand draws."),
    by("Uncle Umber", "Shadows are where a picture keeps its secrets."),
    by("Countess Contrast", "Nothing shines without a dark friend."),
    by("Fay Facet", "Break it carefully and it sparkles."),
    by("Admiral Azimuth", "Any direction is right if you bring a camera."),
    by("Zig Zagworth", "Straight lines miss all the scenery."),
    by("Hex Agonia", "The bees were right about design."),
    by("Grandma Gradient", "Change slowly, and nobody sees the seam."),
    by(UNNAMED, "Look twice."),
    by(UNNAMED, "Make it first. Explain it never."),
    by(UNNAMED, "An accident, framed, is a style."),
    by(UNNAMED, "The ordinary is only waiting to be folded."),
    by(UNNAMED, "Today's doodle is tomorrow's wallpaper."),
    by(UNNAMED, "If it looks wrong, try it upside down."),
    by(UNNAMED, "Shake well before admiring!"),
    by(UNNAMED, "Your pocket is a studio with a very small door."),
};

} // namespace zepta::Config
