/// Every service that the app needs of the device it runs on. Include the header of each one you call.
#pragma once

namespace zepta {

class Accelerometer;
class Analytics;
class Application;
class Camera;
class CameraRoll;
class Dialogs;
class FileSystem;
class Http;
class ImageDecoder;
class ImagePicker;
class Instagram;
class Links;
class Pinterest;
class Reachability;
class SecureStore;
class SocialSharing;
class System;
class WebViews;

struct Device {
    Application& application;
    System& system;
    FileSystem& files;
    SecureStore& store;
    Http& http;
    ImageDecoder& decoder;
    Reachability& network;
    Dialogs& dialogs;
    Links& links;
    Analytics& analytics;
    Camera& camera;
    CameraRoll& cameraRoll;
    ImagePicker& picker;
    Accelerometer& accelerometer;
    WebViews& webViews;
    SocialSharing& social;
    Pinterest& pinterest;
    Instagram& instagram;
};

} // namespace zepta
