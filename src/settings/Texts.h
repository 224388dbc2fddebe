/// The part of Config that the user reads: on screen, in dialogs and in posts.
#pragma once

#include <QString>

#include <array>

namespace zepta::Config {

// Dialogs

inline const QString ND_VERSION_TITLE = "A quick reminder";
// `inline` lets many source files include these definitions and still share one object for each
// text. A changed wording means recompiling the files that include this header.
inline const QString ND_VERSION_MESSAGE =
    "There is a new version of ZEPTA ready for you in the store. Do you want to update now?";
inline const QString ND_VERSION_YES = "YES - I WANT FRESHNESS";
inline const QString ND_VERSION_NO = "NO THANKS. I'LL UPDATE LATER";

// Only a title and a button stand here, without a message; the sentences that belong to error
// codes are kept in `Config::MESSAGES`.
inline const QString ND_BASIC_ERROR_TITLE = "Oh No!";
inline const QString ND_BASIC_ERROR_PROCEED = "OK";

inline const QString ND_DELETE_TITLE = "Move to trash";
// Warns of a final loss, because the creation has not been saved. ND_DELETE_MESSAGE asks about an
// image without that warning, so the two are not interchangeable.
inline const QString ND_DELETE_MESSAGE_RESULT = "Your creation is unsaved and will be lost forever. Are you sure?";
inline const QString ND_DELETE_BUTTON_PROCEED = "YES";
inline const QString ND_DELETE_BUTTON_CANCEL = "NO WAY";
inline const QString ND_DELETE_MESSAGE = "You are about to delete this image. Are you sure?";

inline const QString ND_FACEBOOKPOST_TITLE = "Info";
// Names the photo album as the target, while ND_FACEBOOKPOST_MESSAGE_WALL names the timeline. The
// user agrees to one particular place, so the text shown has to match where the post goes.
inline const QString ND_FACEBOOKPOST_MESSAGE_ALBUM =
    "This will post your creation to your Facebook ZEPTA photoalbum. Are you fine with that?";
inline const QString ND_FACEBOOKPOST_BUTTON_PROCEED = "YES";
inline const QString ND_FACEBOOKPOST_BUTTON_CANCEL = "NO WAY";
inline const QString ND_FACEBOOKPOST_MESSAGE_WALL =
    "This image will be posted to your Facebook timeline. Are you fine with that?";

inline const QString ND_SERVICE_NOT_AVAILABLE_TITLE = "Oh No!";
inline const QString ND_SERVICE_NOT_AVAILABLE_MESSAGE = "This feature is not available on your device. So sorry!";
inline const QString ND_SERVICE_NOT_AVAILABLE_PROCEED = "NOW I'M SAD";

inline const QString ND_TWITTER_NOT_AVAILABLE_TITLE = "Info";
inline const QString ND_TWITTER_NOT_AVAILABLE_MESSAGE = "You don't seem to have the Twitter app installed.";
inline const QString ND_TWITTER_NOT_AVAILABLE_PROCEED = "GOOD POINT";

inline const QString ND_FB_POST_PHOTO_SUCCESS_TITLE = "Great news";
// Speaks of the timeline, like ND_FACEBOOKPOST_MESSAGE_WALL; it would be untrue after a post to
// the album.
inline const QString ND_FB_POST_PHOTO_SUCCESS_MESSAGE = "This hilarious creation was posted to your Facebook timeline.";
inline const QString ND_FB_POST_PHOTO_SUCCESS_PROCEED = "YEAH";

inline const QString ND_FB_POST_PHOTO_ERROR_TITLE = "Info";
inline const QString ND_FB_POST_PHOTO_ERROR_MESSAGE = "Meep! I can't connect ZEPTA to your Facebook account right now.";
inline const QString ND_FB_POST_PHOTO_ERROR_PROCEED = "OK";

inline const QString ND_EMAIL_INVAID_TITLE = "Excuse me";
// Shown by `EmailInputPromptCustom::onSubmit`, with the title above and the button below, when the
// trimmed input fails `isValidAddress`. A field left empty does not lead here, because the address
// is optional.
inline const QString ND_EMAIL_INVAID_MESSAGE = "That doesn't seem to be a valid e-mail address. Please try harder.";
inline const QString ND_EMAIL_INVAID_PROCEED = "I'LL TRY";

inline const QString SHARE_SUCCESS_TITLE = "Yes master";
inline const QString SHARE_SUCCESS_MESSAGE = "I fullfilled your wish and shared your image successfully.";
inline const QString SHARE_SUCCESS_PROCEED = "GOOD";

inline const QString SHARE_FAILED_TITLE = "All Apologies";
inline const QString SHARE_FAILED_MESSAGE = "There was a problem with sharing your image. Please try again laterz.";
inline const QString SHARE_FAILED_PROCEED = "F***";

// Rating prompt

inline const QString RATEBOX_PROMPT_TITLE = "Can I haz stars?";
inline const QString RATEBOX_PROMPT_MESSAGE =
    "Hey! You seem to enjoy ZEPTA as much as we enjoyed making it. Would you consider rating it, let's say... 5 stars?";
// LATER puts the question off and NEVER ends it, so code that handles the answers has to keep the
// two refusals apart.
inline const QString RATEBOX_PROMPT_BUTTON_RATE_NOW = "SURE";
inline const QString RATEBOX_PROMPT_BUTTON_RATE_LATER = "LATER";
inline const QString RATEBOX_PROMPT_BUTTON_RATE_NEVER = "NEVER";

// Home and settings

inline const QString TEXT_HOME_WELCOME =
    "Hello Friend!\n\nyou are about to experience a new universe of unexplored imagination.";
// The compiler joins neighbouring literals with nothing between them, so the blank before a
// closing quote matters: without it this text would read "submit themto the ZEPTA gallery". The
// same holds for the other texts split over several source lines.
inline const QString TEXT_APP_INFO =
    "Create your own unique art using photos and geometric shapes.\nShare your creations with friends and submit them "
    "to the ZEPTA gallery.\n\nJoin our creative community!";
inline const QString TEXT_BTN_APP_UPDATE = "UPDATE ZEPTA NOW";
inline const QString FOLLOW_TEXT_SOCIAL = "WE LOVE YOU - LOVE US BACK:";

// Taking, shaping and saving a photo

inline const QString TEXT_GALLERY_EMPTY = "Nothing in gallery yet.\nTake some photos!";
inline const QString TEXT_CAMERAROLL_VIEW = "OPENING GALLERY";
inline const QString TEXT_CAMERA_VIEW = "LAUNCHING CAMERA";
inline const QString TEXT_CAMERA_IMPORT = "IMPORTING IMAGE";
inline const QString TEXT_TAKE_PHOTO_BUTTON = "TAKE A PHOTO";
inline const QString TEXT_SELECT_PHOTO_BUTTON = "IMPORT PHOTO FROM DEVICE";
inline const QString APPLY_SHAPE_TEXT = "APPLYING SHAPE";
inline const QString TEXT_IMAGE_PROCESSING = "";
// The line break is part of the text, so a view needs room for two lines, the longer one "FINAL
// CREATION" with 14 characters.
inline const QString TEXT_IMAGE_GENERATING = "SAVING THE\nFINAL CREATION";
inline const QString TEXT_REMIX_BUTTON = "OR ADD ADDITIONAL SHAPE";
inline const QString TEXT_IMAGE_REMIX = "ONE MOMENT\nPREPARING IMAGE";

// Newsfeed, share menu and submission

inline const QString TEXT_LOADING_NEWSFEED = "LOADING\nLATEST SELECTIONS";
inline const QString TEXT_ZEPTA_BUTTON = "SUBMIT TO ZEPTA";
// Replaces the invitation of TEXT_ZEPTA_BUTTON with a finished state. It has 17 characters against
// 15, which counts if the same button width has to hold both.
inline const QString TEXT_ZEPTA_BUTTON_DONE = "ALREADY SUBMITTED";
inline const QString TEXT_MORE_SHARE_OPTIONS_BUTTON = "MORE SHARE OPTIONS";
inline const QString SHARE_TEXT_SOCIAL = "SHARE PHOTO";
// Heading of the column that `EmailInputPromptCustom::newColumn` builds.
inline const QString ND_CONTEST_MAIL_TITLE = "UPLOAD TO ZEPTA";
// A hint drawn in a text node of its own, not the content of the input, so it can never be
// submitted as an address. "Optional" is a promise that `EmailInputPromptCustom::onSubmit` keeps
// by accepting an empty field.
inline const QString ND_CONTEST_EMAIL_DEFAULT = "Your e-mail (optional)";
// Stands below the submit button of the e-mail prompt, which gives it the stage width less a
// sixth: 500 on a stage 600 wide. A longer text makes the centred column taller.
inline const QString ND_CONTEST_MAIL_MESSAGE =
    "Send ZEPTA your creation and might get featured it in the our gallery. If you leave your email, we will let you "
    "know when your creation is selected. If not, you will appear very mysterious to us.";
// Asks the user to confirm a mail, so it only makes sense after a submission with a real address.
// ND_URL_ADDED_MESSAGE mentions no mail and also fits one without.
inline const QString ND_CONFIRMATION_MESSAGE =
    "An email was send to your provided address. Please be nice and confirm it.\n\nOur design-chimp will review your "
    "creation now. Be prepared to might become famous!";
inline const QString ND_URL_ADDED_MESSAGE = "Your creation succesfully made its way through space to us. Our on beauty "
                                            "trained design-chimp will review it shortly.";
inline const QString TEXT_USER_GALLERY = "EXPLORE LATEST SELECTIONS";
inline const QString ND_BTN_IMAGE_URL = "GO TO YOUR POST";
inline const QString FOLLOW_US_TEXT = "We love you - love us back & follow:";
inline const QString ND_CONFIRMATION_PROCEED = "OK, I PROMISE";

// Shop

inline const QString SHOP_HEADLINE = "GET YOUR CREATION NOW";
inline const QString TEXT_SHOP_BUTTON = "SHOP THIS NOW";
// A passing state that ends once the product data is there. TEXT_SHOP_BUTTON_INACTIVE_NO_PRODUCTS
// gives a reason that waiting does not cure, so the two cases need separate texts.
inline const QString TEXT_SHOP_BUTTON_INACTIVE = "INFO NOT LOADED YET";
inline const QString TEXT_SHOP_BUTTON_INACTIVE_NO_PRODUCTS = "TOO SMALL TO PRINT :(";
inline const QString TEXT_SHOP_NOW_BUTTON = "BUY NOW";
inline const QString TEXT_SHOP_SIZE_WARNING = "WHAT SIZE IS YOURS?";
inline const QString TEXT_PAYPAL_WAIT = "CONNECTING TO PAYPAL";

// Progress view

inline const QString TEXT_PROGRESS_BAR = "SUBMITTING IMAGE";
inline const QString TEXT_PROGRESS_BAR_POST = "ALMOST THERE";
inline const QString TEXT_PROGRESS_BAR_PROCESS = "MOVING AROUND BYTES";
inline const QString TEXT_PROGRESS_BAR_SHOP_INIT = "FETCHING PRODUCTS";
inline const QString TEXT_PROGRESS_BAR_SHOP = "LOADING STORE";
inline const QString TEXT_PROGRESS_PRODUCT = "SUBMITTING PRODUCT";

// Tool tip and hint box

inline const QString TOOLTIP_TEXT = "YOU FIND MORE SHAPES HERE ;)";
inline const QString TOOLTIP_TEXT_TAKE_PHOTO = "...OR CREATE ANOTHER PHOTO!";
inline const QString HINT_BOX_TEXT_IMAGE_SAVED = "YOUR IMAGE WAS SUCCESSFULLY SAVED TO YOUR DEVICE.";
// Promises two gestures with different results: a swipe for the next shape, a shake for a random
// one. Whoever changes a gesture has to change this text too.
inline const QString HINT_BOX_TEXT_EFFECT_SHAKE =
    "YOU CAN ALSO SWIPE TO APPLY THE NEXT SHAPE OR SHAKE YOUR DEVICE FOR A RANDOM SHAPE.\nTRY IT!";
// This text and HINT_BOX_TEXT_SWIPE_FIRST both name the direction, so they depend on the order in
// which the gallery lays out its slides.
inline const QString HINT_BOX_TEXT_SWIPE_NEXT = "SWIPE TO THE LEFT TO EXPLORE THE LATEST SELECTED SUBMISSIONS.";
inline const QString HINT_BOX_TEXT_SWIPE_FIRST = "THIS IS THE NEWEST SELECTION. \nTRY A SWIPE TO THE LEFT.";
inline const QString HINT_BOX_TEXT_SWIPE_LOADING = "ONE MOMENT PLEASE. \nSTILL NEED SOME LOADING.";

// Posts and messages

extern const QString ZEPTA_HASH;
// Only declared here; one source file has to define it. The order of construction between source
// files is not fixed, so another file's static initialiser must not read it.
extern const QString SHARE_TEXT_TWITTER;
// The leading blank keeps it apart from text placed before it. The hashtag is written out, so a
// change to ZEPTA_HASH does not reach this text.
inline const QString SHARE_TEXT_TWITTER_PURCHASE = " I just bought me this at #ZEPTA";
extern const QString ZEPTA_SUBJECT;
inline const QString FACEBOOK_POST_PHOTO_DESCRIPTION =
    "Take photos and transform them using geometric & kaleidoscopic shapes.";
// A reference, as is FACEBOOK_POST_PHOTO_LINK: it holds no text of its own but is bound to a
// QString that must live as long as it is used.
extern const QString& FACEBOOK_POST_PHOTO_CAPTION;
extern const QString& FACEBOOK_POST_PHOTO_LINK;
inline const QString INVITE_FRIENDS_TEXT = "Check out the ZEPTA photo-app!";
extern const QString INVITE_FRIENDS_TITLE;

// Alternatives, of which each use picks one at random

inline const std::array<QString, 13> ND_URL_ADDED_PROCEED{
    "We are so excited!",
    "You're mega art, baby!",
    "You rock. Period.",
    "The internet is proud of you.",
    "That feels so good.",
    "That is awesomst!",
    "This made our day, almost.",
    "Cheers, chap!",
    "Muy muy rico!",
    "You made daddy proud.",
    "You are famous now (for us).",
    "You officially rule.",
    "You are f-ing ace!",
};
// The count is part of the type. A sixth text does not compile until the 5 is raised, and a count
// raised without a text adds an empty string that a random pick could show. The same goes for the
// other lists.
inline const std::array<QString, 5> TEXT_SAVE_SUCCESS{
    "SAVED! LET'S GET FAMOUS:",   "SAVED! NOW IT'S THE TIME...", "SAVED! LET'S BRING IT ON!",
    "SAVED! HEAR THE DRUM ROLL?", "SAVED! NOW WHAT'S NEXT?",
};
// Leaves out "SAVED!", so these lines also fit where saving is not the news.
inline const std::array<QString, 5> TEXT_SAVE_SUCCESS_SHARE{
    "NOW LET'S GET FAMOUS:", "NOW IT'S THE TIME:",       "LET'S BRING IT ON:",
    "HEAR THE DRUM ROLL?",   "NOW IT GETS INTERESTING:",
};
// A list of one, so a random pick always yields this text. `std::array<QString, 1>` and
// `std::array<QString, 5>` are different types, so code that serves both has to be generic.
inline const std::array<QString, 1> TEXT_SAVE_SUCCESS_DOT{"DONE!\nSAVED TO\nCAMERAROLL"};
// Each begins with "OR" and therefore needs another offer in front of it to read on from.
inline const std::array<QString, 4> ND_URL_ADDED_BTNTEXT{
    "OR CONTINUE CREATING",
    "OR TRY ANOTHER SHOT",
    "OR GIMME SOME MORE",
    "OR DO ANOTHER ONE",
};

// `by` in Texts.cpp fills the fields by position, so reordering them here would silently put texts
// in the wrong place.
struct Quote {
    QString quote;
    QString hashtag;     ///< "#" and the author's name without blanks.
    QString attribution; ///< An en dash, a blank and the author's name.
};

// The 37 must agree with the definition in Texts.cpp, or that file does not compile.
extern const std::array<Quote, 37> ZEPTA_QUOTES;

} // namespace zepta::Config
