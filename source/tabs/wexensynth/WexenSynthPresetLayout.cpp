// The librarian's four layouts (wide or compact, landscape or portrait) and its painting.

#include "WexenSynthPage.h"
#include "WexenSynthPresetSection.h"
#include "WexenSynthPageLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"

using namespace WexenSynthPage;

namespace
{
/** A rectangle from edges in layout units, each edge rounded on its own. */
juce::Rectangle<int> edges (float x0, float y0, float x1, float y1)
{
    const int left = nearest (x0), top = nearest (y0);
    return { left, top, juce::jmax (0, nearest (x1) - left), juce::jmax (0, nearest (y1) - top) };
}

juce::Rectangle<int> squareIn (juce::Rectangle<int> area, float side)
{
    const int s = nearest (side);
    return juce::Rectangle<int> (s, s).withCentre (area.getCentre());
}

void setFont (juce::Label& label, float factor)
{
    label.setFont (juce::Font (juce::jmax (0.1f, factor * (float) label.getHeight()), juce::Font::plain));
}

void setTextIfDifferent (juce::Button& button, const juce::String& text)
{
    if (button.getButtonText() != text)
    {
        button.setButtonText (text);
        button.repaint();
    }
}
} // namespace

bool WexenSynthPresetSection::compactLayout() const
{
    return tab.getLayoutService().compactLayout;
}

void WexenSynthPresetSection::resized()
{
    const bool portrait = getWidth() < getHeight();
    if (compactLayout())
        layOutCompact (portrait);
    else
        layOutWide (portrait);

    for (auto* label : { &userTitleLabel, &bankNameLabel, &patchNameLabel })
        setFont (*label, 0.4f);
    setFont (instrumentTitleLabel, 0.2f);

    for (auto [viewport, list] : { std::pair{ &userListViewport, userList.get() }, { &instrumentListViewport, instrumentList.get() } })
        list->setSize (viewport->getWidth(), nearest (32.0f * unitV));
    instrumentListCover.setBounds (instrumentListViewport.getBounds());
}

void WexenSynthPresetSection::layOutWide (bool portrait)
{
    const float W = (float) getWidth(), H = (float) getHeight();
    const float u = portrait ? W / 8.0f : W / 11.0f, v = portrait ? H / 44.0f : H / 33.0f;
    unitU = u;
    unitV = v;
    const float userRight = portrait ? 3 * u : 4.5f * u, middleRight = userRight + 2 * u;
    const float commandsBottom = portrait ? 19 * v : 15 * v, padTop = portrait ? 26 * v : 22 * v;

    setVisibleAll ({ &userListButton, &instrumentListButton, patchViewButton.get() }, false);

    userTitleLabel.setBounds (edges (0, 4 * v, userRight, 6 * v));
    instrumentTitleLabel.setBounds (edges (middleRight, 4 * v, W, 8 * v));

    const float nameWidth = portrait ? 1.5f * u : 3 * u;
    float x = 0;
    for (auto [c, w] : { std::pair<juce::Component*, float>{ &bankDownButton, 0.5f * u }, { &bankBox, 0.5f * u }, { &bankNameLabel, nameWidth }, { &bankUpButton, 0.5f * u } })
    {
        c->setBounds (edges (x, 6 * v, x + w, 8 * v));
        x += w;
    }

    userListViewport.setBounds (edges (0, 8 * v, userRight, H));
    instrumentListViewport.setBounds (edges (middleRight, 8 * v, W, H));

    const float row = (commandsBottom - 4 * v) / 4.0f;
    std::array<juce::Component*, 4> commands{ &initButton, &reloadButton, &compareButton, &saveMoveButton };
    for (int i = 0; i < 4; ++i)
        commands[(size_t) i]->setBounds (edges (userRight, 4 * v + (float) i * row, middleRight, 4 * v + (float) (i + 1) * row));
    renameButton.setBounds (compareButton.getBounds());
    patchNameLabel.setBounds (compareButton.getBounds());
    const auto saveCell = saveMoveButton.getBounds();
    saveButton.setBounds (saveCell.withWidth (saveCell.getWidth() / 2));
    exitButton.setBounds (saveCell.withLeft (saveCell.getX() + saveCell.getWidth() / 2));
    bankSendButton.setBounds (edges (userRight, 4 * v, middleRight, 6 * v));
    bankReceiveButton.setBounds (edges (userRight, 6 * v, middleRight, 8 * v));

    if (portrait)
    {
        patchUpButton.setBounds (edges (userRight, 17 * v, middleRight, 19 * v));
        patchDisplay.setBounds (edges (userRight, 19 * v, middleRight, 26 * v));
        patchDownButton.setBounds (edges (userRight, 26 * v, middleRight, 28 * v));
    }
    else
    {
        patchDownButton.setBounds (edges (4 * u, 15 * v, 4.5f * u, 22 * v));
        patchDisplay.setBounds (edges (userRight, 15 * v, middleRight, 22 * v));
        patchUpButton.setBounds (edges (6.5f * u, 15 * v, 7 * u, 22 * v));
    }

    middleColumn = edges (userRight, 4 * v, middleRight, H);
    padArea = edges (userRight, padTop, middleRight, H);
    const int third = padArea.getHeight() / 3;
    const float small = portrait ? u : 0.8f * u, big = portrait ? 1.8f * u : 1.5f * u;
    octaveUpPad.setBounds (squareIn (padArea.withHeight (third), small));
    testPad.setBounds (squareIn (padArea, big));
    octaveDownPad.setBounds (squareIn (padArea.withTop (padArea.getBottom() - third), small));
}

void WexenSynthPresetSection::layOutCompact (bool portrait)
{
    const float W = (float) getWidth(), H = (float) getHeight();
    const float u = portrait ? W / 8.0f : W / 14.0f, v = portrait ? H / 26.0f : H / 14.0f;
    unitU = u;
    unitV = v;

    const bool open = patchDisplay.getToggleState();
    setVisibleAll ({ &userListButton, &instrumentListButton, patchViewButton.get() }, open);
    if (! open && localOnlyMode)
        instrumentListCover.setVisible (false);

    const float paneLeft = portrait ? 0 : 8 * u;
    userTitleLabel.setBounds (edges (paneLeft, 0, W, 2 * v));
    instrumentTitleLabel.setBounds (edges (paneLeft, 0, W, 4 * v));
    float x = paneLeft;
    for (auto [c, w] : { std::pair<juce::Component*, float>{ &bankDownButton, u }, { &bankBox, u }, { &bankNameLabel, portrait ? 5 * u : 3 * u }, { &bankUpButton, u } })
    {
        c->setBounds (edges (x, 2 * v, x + w, 4 * v));
        x += w;
    }

    const auto lists = portrait ? edges (0, 4 * v, W, 17 * v) : edges (0, 0, 8 * u, H);
    userListViewport.setBounds (lists);
    instrumentListViewport.setBounds (lists);

    const float stepTop = portrait ? 4 * v : 0;
    patchDownButton.setBounds (edges (0, stepTop, 4 * u, stepTop + 4 * v));
    patchUpButton.setBounds (edges (4 * u, stepTop, 8 * u, stepTop + 4 * v));
    patchDisplay.setBounds (portrait ? edges (0, 8 * v, W, 17 * v) : edges (0, 4 * v, 8 * u, H));

    if (portrait)
    {
        initButton.setBounds (edges (0, 0, W, 2 * v));
        bankSendButton.setBounds (initButton.getBounds());
        reloadButton.setBounds (edges (0, 2 * v, W, 4 * v));
        bankReceiveButton.setBounds (reloadButton.getBounds());
        compareButton.setBounds (edges (0, 4 * v, W, 6 * v));
        saveMoveButton.setBounds (edges (0, 6 * v, W, 8 * v));
    }
    else
    {
        compareButton.setBounds (edges (0, 0, 7 * u, 2 * v));
        saveMoveButton.setBounds (edges (0, 2 * v, 7 * u, 4 * v));
        initButton.setBounds (edges (7 * u, 0, W, 2 * v));
        bankSendButton.setBounds (initButton.getBounds());
        reloadButton.setBounds (edges (7 * u, 2 * v, W, 4 * v));
        bankReceiveButton.setBounds (reloadButton.getBounds());
    }
    renameButton.setBounds (compareButton.getBounds());
    patchNameLabel.setBounds (compareButton.getBounds());
    const auto saveCell = saveMoveButton.getBounds();
    saveButton.setBounds (saveCell.withWidth (saveCell.getWidth() / 2));
    exitButton.setBounds (saveCell.withLeft (saveCell.getX() + saveCell.getWidth() / 2));

    padArea = portrait ? edges (0, 17 * v, W, 24 * v) : edges (8 * u, 4 * v, W, 11 * v);
    middleColumn = {};
    const int column = padArea.getWidth() / 3;
    octaveDownPad.setBounds (squareIn (padArea.withWidth (column), 2 * u));
    testPad.setBounds (squareIn (padArea, 3.5f * u));
    octaveUpPad.setBounds (squareIn (padArea.withLeft (padArea.getRight() - column), 2 * u));

    const float viewTop = portrait ? 24 * v : 11 * v;
    const float widths[3] = { portrait ? 3 * u : 2 * u, 2 * u, portrait ? 3 * u : 2 * u };
    x = paneLeft;
    std::array<juce::Component*, 3> views{ &userListButton, patchViewButton.get(), &instrumentListButton };
    for (int i = 0; i < 3; ++i)
    {
        views[(size_t) i]->setBounds (edges (x, viewTop, i == 2 ? W : x + widths[i], H));
        x += widths[i];
    }
    setTextIfDifferent (userListButton, portrait ? "USER LIST" : "USER\r\nLIST");
    setTextIfDifferent (instrumentListButton, portrait ? "WEXEN LIST" : "WEXEN\r\nLIST");
}

void WexenSynthPresetSection::paint (juce::Graphics& g)
{
    if (! patchDisplay.getToggleState())
        return;

    if (compactLayout())
    {
        g.fillAll (juce::Colour (pageColour));
        g.setColour (juce::Colour (outlineColour));
        g.drawRect (getLocalBounds(), 1);
        g.drawRect (padArea, 1);
        return;
    }

    const int top = nearest (4 * unitV);
    const auto area = getLocalBounds().withTop (top);
    g.setColour (juce::Colour (pageColour));
    g.fillRect (area);
    g.setColour (juce::Colour (outlineColour));
    g.drawRect (area, 1);
    g.drawRect (middleColumn, 1);
}
