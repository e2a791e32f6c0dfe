#include "editor/formsounding.h"

#include <QTabBar>
#include <QVBoxLayout>

TSoundingForm::TSoundingForm(QWidget *parent) : QMdiSubWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Settings.setPages(&Pages);

    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    PrintPreviewTabControl = new QTabBar(content);
    PrintPreviewTabControl->setObjectName(QStringLiteral("PrintPreviewTabControl"));
    PlotsPageTabControl = new QTabBar(content);
    PlotsPageTabControl->setObjectName(QStringLiteral("PlotsPageTabControl"));
    layout->addWidget(PrintPreviewTabControl);
    layout->addWidget(PlotsPageTabControl);
    layout->addStretch(1);
    setWidget(content);
}

// The tests refer to the sounding and are freed first.
TSoundingForm::~TSoundingForm()
{
    DissipationList.clear();
}

void TSoundingForm::sounding(std::unique_ptr<TCpt> ASounding)
{
    F_Sounding = std::move(ASounding);
}

void TSoundingForm::sounding(std::unique_ptr<TDissipation> ADissipation)
{
    DissipationList.push_back(std::move(ADissipation));
}

void TSoundingForm::drawGraph()
{
    if (F_Sounding)
        F_Sounding->CalculateDerived();
}

void TSoundingForm::drawGraph2()
{
    if (F_Sounding)
        F_Sounding->CalculateDerived();
}
