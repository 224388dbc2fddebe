/*
 * Moves a creation from the e-mail prompt to a record on the site in a chain of callbacks.
 * checkImageUploadedStatus() picks the entry point; a full run checks the connection, uploads the
 * file, stores its address and id in the ApplicationVO and posts the form built from them.
 * _productPurchase is kept through the chain and decides the form's type and the final section.
 * stop() breaks the chain off, and _userIsWaiting tells a late answer whether it may still change
 * the screen.
 */
#include "controller/SubmissionFlow.h"

#include "capture/CreationName.h"
#include "controller/FinalZEPTA.h"
#include "controller/MainController.h"
#include "display/MainMenue.h"
#include "display/ProgressBar.h"
#include "events/ApplicationEvent.h"
#include "platform/data/Json.h"
#include "platform/device/Device.h"
#include "platform/device/FileSystem.h"
#include "platform/device/Http.h"
#include "platform/device/Reachability.h"
#include "services/FileSaveToServerManager.h"
#include "services/InternetConnectionManager.h"
#include "services/SubmittedImagesManager.h"
#include "share/EmailInputPromptCustom.h"
#include "share/ShareMenue.h"
#include "shell/AbstractContent.h"
#include "shop/ProductImageSaveManager.h"
#include "vo/ApplicationVO.h"

namespace zepta {

namespace {

constexpr int DELETE_BUTTON = 0;
constexpr int SHARE_BUTTON = 2;

// The fid and url fields are the values that onImageUploadComplete() stored, so the upload has to
// be finished before the form is built. An empty name is sent as the text "null", and the
// submission type is "6" for a purchase and "5" otherwise.
Form submissionForm(const ApplicationVO& appVO, bool productPurchase)
{
    return {
        {"email", appVO.getUsername()},
        {"guid", appVO.guid()},
        {"tooltipSeen", appVO.tooltipSeen()},
        {"shakeNotificationSeen", appVO.shakeNotificationSeen()},
        {"name", appVO.fbName.isEmpty() ? "null" : appVO.fbName},
        {"fid", appVO.currentFileID},
        {"url", appVO.currentFileURL},
        {"lat", appVO.currentLatitude},
        {"long", appVO.currentLongitude},
        {"file_name", fileNameOf(appVO.currentFile)},
        {"version", appVO.version},
        {"submissionType", productPurchase ? "6" : "5"},
        {"devicetype", appVO.getDeviceInfoJSON()},
        {"os", appVO.os},
    };
}

} // namespace

SubmissionFlow::SubmissionFlow(FinalZEPTA& app) : _app(app), _appVO(app.appVO())
{
    _listeners += app.emailInput().listen(ApplicationEvent::ON_CONTEST_EMAIL_DIALOG_VALID,
                                          [this](const QString& address) { onContestEmailDialogValid(address); });
    _listeners += app.productImageSaveManager().listen(ApplicationEvent::ON_PRODUCTIMAGE_SAVE_COMPLETE,
                                                       [this] { onProductImageSaveComplete(); });
    // stop() does not cover the saving of the product image, so that is cancelled separately.
    _listeners += app.controller().listen(ApplicationEvent::DISABLE_MENUE, [this] {
        stop();
        _app.productImageSaveManager().cancel();
    });
}

// Defined here because the header only declares the classes held by unique_ptr, and deleting them
// needs their full definitions.
SubmissionFlow::~SubmissionFlow() = default;

void SubmissionFlow::showContestPrompt()
{
    // Lifts the lock set by the click in the share menu, so that the prompt can be used.
    _app.unlock();
    _app.raise(_app.emailInput());
    _app.emailInput().showDialog();

    MainMenue& bar = _app.mainMenue();
    if (_app.isIn(Section::devicegallery)) {
        disableDeleteButton();
    } else if (_app.isIn(Section::result)) {
        bar.create(BarType::emailinput);
        bar.selectByIndex({SHARE_BUTTON});
    }
}

void SubmissionFlow::disableDeleteButton()
{
    _app.mainMenue().disableByIndex({DELETE_BUTTON});
}

void SubmissionFlow::onContestEmailDialogValid(const QString& address)
{
    _appVO.setFbEmail(address);
    checkImageUploadedStatus();
}

// A purchase saves the snapshot first and goes on in onProductImageSaveComplete(). Otherwise an
// empty currentFileURL means that the file must still be uploaded, and a filled one leads straight
// to the record after a short delay behind the overlay.
void SubmissionFlow::checkImageUploadedStatus(bool pProductPurchase)
{
    _productPurchase = pProductPurchase;
    if (_productPurchase) {
        _app.productImageSaveManager().start(_appVO.currentProductBitmapData);
    } else if (_appVO.currentFileURL.isEmpty()) {
        uploadImage();
    } else {
        _app.showOverlay();
        _delayedRecord = _app.scheduler().after(Config::DEFAULT_TWEEN_DURATION, [this] { sendUserInfoToBackend(); });
    }
}

void SubmissionFlow::onProductImageSaveComplete()
{
    // A filled drupalFileURL means that the creation already has its page, so the purchase goes
    // straight to the checkout.
    if (_appVO.drupalFileURL.isEmpty())
        uploadImage();
    else
        _app.changeSection(Section::checkout);
}

void SubmissionFlow::uploadImage()
{
    _app.progress().reset();
    _app.controller().currentsectionContent().setAlpha(0);
    // A swipe that waits for the menu to close would make another creation the current one.
    _app.shareMenue().direction.reset();
    _app.hideShareMenue();

    _internetConnectionManager = std::make_unique<InternetConnectionManager>(_app.device().http, _app.device().network);
    _internetConnectionManager->on(ApplicationEvent::ON_ZEPTA_ONLINE_STATUS_RECIEVED,
                                   [this](bool siteAnswers) { verifiedUpload(siteAnswers); });
    _internetConnectionManager->init();
}

// Reachability is tested before the site's answer, so a device without a network gets
// network_error, and a silent site on a working network gets error_upload.
void SubmissionFlow::verifiedUpload(bool siteAnswers)
{
    _internetConnectionManager.reset();
    if (!_app.device().network.isReachable())
        return _app.showError(ErrorCode::network_error);
    if (!siteAnswers)
        return _app.showError(ErrorCode::error_upload);

    using Upload = FileSaveToServerManagerEvent;
    _uploader = std::make_unique<FileSaveToServerManager>(_app.device(), _app.scheduler());
    _uploader->on(Upload::ON_IMAGE_UPLOAD_PROGRESS, [this](double share) { onImageUploadProgress(share); });
    _uploader->on(Upload::ON_IMAGE_UPLOAD_COMPLETE, [this](const UploadReply& reply) { onImageUploadComplete(reply); });
    _uploader->on(Upload::ON_IMAGE_UPLOAD_ERROR, [this](ErrorCode code) { onImageUploadError(code); });
    _uploader->upload(_appVO.currentFile, shapePartOf(fileNameOf(_appVO.currentFile)));
    // The limit covers the upload as a whole, as progress does not restart the timer.
    _uploadTimer = _app.scheduler().after(Config::UPLOAD_TIMEOUT, [this] { onUploadTimeout(); });
}

void SubmissionFlow::onImageUploadProgress(double share)
{
    _app.progress().update(share);
}

void SubmissionFlow::onUploadTimeout()
{
    onImageUploadError(ErrorCode::upload_timeout);
}

void SubmissionFlow::onImageUploadError(ErrorCode code)
{
    stop();
    _app.showError(code);
}

void SubmissionFlow::onImageUploadComplete(const UploadReply& reply)
{
    // The order matters: the reply is read before stop() destroys the uploader that delivered it.
    // stop() also ends the timeout and clears _userIsWaiting, which sendUserInfoToBackend() then
    // sets again.
    _appVO.currentFileURL = reply.uri_full;
    _appVO.currentFileID = reply.fid;
    stop();
    _app.progress().setType(ProgressType::post);
    sendUserInfoToBackend();
}

void SubmissionFlow::sendUserInfoToBackend()
{
    // An unknown position is sent as "0": both an empty latitude and the text "null" are replaced,
    // and the change stays in the ApplicationVO.
    for (QString* coordinate : {&_appVO.currentLatitude, &_appVO.currentLongitude}) {
        if (coordinate->isEmpty() || *coordinate == "null")
            *coordinate = "0";
    }
    _userIsWaiting = true;
    _submission = _app.device().http.postForm(
        Config::URL_APPLY_CONTEST, submissionForm(_appVO, _productPurchase),
        [this, fileName = fileNameOf(_appVO.currentFile)](const HttpReply& reply) {
            // A reply that is not JSON becomes a null value and is reported as db_error. JSON
            // without "success" is reported by the error code it names.
            const QJsonValue answer = reply.json().value_or(QJsonValue());
            if (answer["result"] == "success")
                onDrupalSendSuccess(answer, fileName);
            else
                onDrupalSendError(answer.isNull() ? ErrorCode::db_error
                                                  : errorCodeNamed(json::text(answer["errorcode"])));
        });
}

void SubmissionFlow::onDrupalSendSuccess(const QJsonValue& answer, const QString& fileName)
{
    const QString page = json::text(answer["url"]);
    const QString image = json::text(answer["image_url"]);
    const QString nid = json::text(answer["nid"]);

    // A record that has reached the site counts even if the user has moved on, but then it moves nothing on screen.
    _app.submittedImagesManager().write(fileName, page, image, nid);
    if (!_userIsWaiting)
        return;

    _appVO.shareCode = json::text(answer["code"]);
    _appVO.drupalFileURL = page;
    _appVO.drupalImageFileURL = image;
    _appVO.drupalFileNID = nid;
    _app.changeSection(_productPurchase ? Section::checkout : Section::share);
}

void SubmissionFlow::onDrupalSendError(ErrorCode code)
{
    if (_userIsWaiting)
        _app.showError(code);
}

// _submission is left alone on purpose: its answer still reaches onDrupalSendSuccess() and is
// written down, but with _userIsWaiting false it neither changes the section nor shows an error.
void SubmissionFlow::stop()
{
    _userIsWaiting = false;
    _internetConnectionManager.reset();
    _uploader.reset();
    _uploadTimer.cancel();
    _delayedRecord.cancel();
}

} // namespace zepta
