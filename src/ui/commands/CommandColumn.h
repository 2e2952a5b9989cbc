#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace tunbox {

// The column of command groups on the window's right: port, work mode, link,
// unit, file and other commands, and below them the service commands
// (comparisons and the commissioning report), each button opening its menu.
class CommandColumn : public QWidget {
    Q_OBJECT
  public:
    // Items of OperModeCmB.
    static constexpr int DemoItem = 0;
    static constexpr int OnLineItem = 1;

    explicit CommandColumn(QWidget* parent = nullptr);

    void RetranslateUi();

    // The controls, each under its own object name; the widget tree owns them.
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QGroupBox* OperModeGrB = nullptr;
    QComboBox* OperModeCmB = nullptr;
    QGroupBox* GroupBox39 = nullptr;
    QPushButton* ConnectButton = nullptr;
    QPushButton* DisconnectButton = nullptr;
    QGroupBox* GroupBox40 = nullptr;
    QPushButton* WriteButton = nullptr;
    QPushButton* ReadButton = nullptr;
    QGroupBox* GroupBox41 = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* LoadButton = nullptr;
    QGroupBox* GroupBox42 = nullptr;
    QPushButton* DefaultSettingsButton = nullptr;
    QPushButton* Help = nullptr;
    QGroupBox* ServiceGrB = nullptr;
    QToolButton* CompareButton = nullptr;
    QMenu* CompareMenu = nullptr;
    QAction* CompareUnitAction = nullptr;
    QAction* CompareFileAction = nullptr;
    QAction* CompareReleFilesAction = nullptr;
    QAction* CompareRpuFilesAction = nullptr;
    QAction* CompareBackupFilesAction = nullptr;
    QToolButton* ReportButton = nullptr;
    QMenu* ReportMenu = nullptr;
    QAction* SaveReportAction = nullptr;
    QAction* PrintReportAction = nullptr;
    QToolButton* LogButton = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Keeps the group "Сервис" at the foot of the column.
    void PlaceServiceGroup();
};

} // namespace tunbox
