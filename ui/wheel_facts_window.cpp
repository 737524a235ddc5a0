#include "ui/wheel_facts_window.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/controls.h"
#include "platform/translation.h"
#include "ui/bet_tools_texts.h"
#include "ui/wheel_facts_text.h"

namespace quorvane::ui {

using platform::MakeButton;
using platform::ToQString;
using platform::Tr;

namespace {

QTableView* MakeTable(QWidget* parent, const FactsSectionText& section, int index) {
    auto* view = new QTableView(parent);
    auto* model = new QStandardItemModel(static_cast<int>(section.rows.size()),
                                         static_cast<int>(section.headers.size()), view);
    for (qsizetype c = 0; c < section.headers.size(); ++c) {
        model->setHorizontalHeaderItem(static_cast<int>(c), new QStandardItem(section.headers[c]));
    }
    for (qsizetype r = 0; r < section.rows.size(); ++r) {
        for (qsizetype c = 0; c < section.rows[r].size() && c < section.headers.size(); ++c) {
            auto* item = new QStandardItem(section.rows[r][c]);
            item->setEditable(false);
            if (c > 0) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            model->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    view->setObjectName(QStringLiteral("tblFacts%1").arg(index));
    view->setAccessibleName(section.title);
    view->setModel(model);
    view->verticalHeader()->hide();
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setTabKeyNavigation(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->resizeColumnsToContents();
    view->resizeRowsToContents();
    // Just large enough for every cell: the window scrolls, not the table.
    int height = view->horizontalHeader()->sizeHint().height() + 2 * view->frameWidth();
    for (int r = 0; r < model->rowCount(); ++r) {
        height += view->rowHeight(r);
    }
    int width = 2 * view->frameWidth();
    for (int c = 0; c < model->columnCount(); ++c) {
        width += view->columnWidth(c);
    }
    view->setFixedSize(width, height);
    return view;
}

}  // namespace

WheelFactsWindow::WheelFactsWindow(GameKind kind, QWidget* parent)
    : QWidget(parent, Qt::Window), kind_(kind) {
    setObjectName(QStringLiteral("frmWheelFacts"));
    setWindowTitle(Tr(texts::kFactsWindowTitle).arg(ToQString(Game(kind).gameName)));
    resize(640, 700);

    auto* outer = new QVBoxLayout(this);
    auto* intro = new QLabel(Tr(texts::kFactsIntro), this);
    intro->setObjectName(QStringLiteral("lblFactsIntro"));
    intro->setWordWrap(true);
    outer->addWidget(intro);
    line_ = new QLabel(this);
    line_->setObjectName(QStringLiteral("lblFactsLine"));
    line_->setTextFormat(Qt::PlainText);
    line_->setWordWrap(true);
    QFont bold = line_->font();
    bold.setBold(true);
    line_->setFont(bold);
    outer->addWidget(line_);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("FactsTables"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    tables_ = new QVBoxLayout(content);
    tables_->addStretch();
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    QPushButton* close = MakeButton(this, "CloseFacts", Tr(texts::kCloseCaption));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    outer->addWidget(close, 0, Qt::AlignRight);
}

void WheelFactsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(Tr(texts::kFactsWindowTitle).arg(ToQString(Game(kind_).gameName)));
        if (facts_) {
            const WheelFacts facts = *facts_;
            ShowFacts(facts);
        }
    }
}

void WheelFactsWindow::ShowCounting() {
    line_->setText(Tr(texts::kFactsCounting));
}

void WheelFactsWindow::ShowFacts(const WheelFacts& facts) {
    facts_ = facts;
    line_->setText(FactsLineText(facts));
    for (QWidget* widget : shown_) {
        delete widget;
    }
    shown_.clear();
    QWidget* content = tables_->parentWidget();
    int index = 0;
    for (const FactsSectionText& section : FactsTablesText(facts)) {
        ++index;
        auto* title = new QLabel(section.title, content);
        title->setObjectName(QStringLiteral("lblFacts%1").arg(index));
        title->setTextFormat(Qt::PlainText);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        QTableView* view = MakeTable(content, section, index);
        title->setBuddy(view);
        const int at = tables_->count() - 1;  // before the stretch
        tables_->insertWidget(at, title);
        tables_->insertWidget(at + 1, view, 0, Qt::AlignLeft);
        shown_.push_back(title);
        shown_.push_back(view);
    }
}

}  // namespace quorvane::ui
