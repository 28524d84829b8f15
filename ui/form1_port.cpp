// Start-up, the port selector and its indicator, the error box.
#include <vector>

#include "serial/exceptions.h"
#include "serial/port.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/platform_hooks.h"

void TForm1::FormCreate(const QString& portName) {
    FormCreate(portName.isEmpty() ? QStringList() : QStringList{portName});
}

void TForm1::FormCreate(const QStringList& portNames) {
    Application()->OnException = [this](const std::exception& error) { AppException(error); };

    std::vector<std::string> ports;
    hooks::ListPorts(ports);
    for (const auto& port : ports)
        ComBox->addItem(QString::fromStdString(port));
    for (const QString& name : portNames) {
        if (ComBox->findText(name) < 0) ComBox->addItem(name);
    }

    // Setting the text here is no operator change: the port is opened once, below. With no
    // port listed the first entry reads as the empty name.
    QString name = portNames.isEmpty() ? ComBox->itemText(0) : portNames.first();
    if (int index = ComBox->findText(name); index >= 0) ComBox->setCurrentIndex(index);
    ComBox->setEditText(name);

    std::string why;
    bool open = OpenPort(PortHandle, ComBox->currentText().toStdString(), NormalTimeouts,
                         PortSettings, &why);
    if (!open) AddLogLine(why);
    ShowPortState(open);
}

void TForm1::ComBoxChange() {
    ClosePort(PortHandle);
    std::string why;
    bool open = OpenPort(PortHandle, ComBox->currentText().toStdString(), NormalTimeouts,
                         PortSettings, &why);
    if (!open) AddLogLine(why);
    ShowPortState(open);
}

void TForm1::AppException(const std::exception& error) {
    TApplication::ShowException(error);
}
