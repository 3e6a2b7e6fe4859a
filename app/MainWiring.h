#pragma once

class WindowControllerMain;

// The main controller's wiring: it creates the controllers in their fixed
// order and connects them to each other and to the main controller, which
// owns it and keeps the members. A new controller is made in
// createControllers and connected in connectSignals.
class MainWiring
{
public:
    explicit MainWiring(WindowControllerMain &hub) : m_hub(&hub) {}

    // The subsystems' own change signals become the main controller's.
    void forwardSignals();
    void createControllers();
    void connectSignals();

private:
    void setUpAccountPrompts();
    void startLoginStrategy();
    void startEmailSubscriptionCheck();
    void readFolderSyncSettings();
    void linkWatcherAndEngine();
    void connectCloudSignals();

    WindowControllerMain *const m_hub;
};
