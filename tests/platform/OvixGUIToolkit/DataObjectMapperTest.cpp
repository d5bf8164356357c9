#include <OvixGUIToolkit/core/DataObjectMapper.h>

#include <QAction>

#include <gmock/gmock.h>

using OvixGUIToolkit::CDataObjectMapper;

namespace {

constexpr int kEnabled = 1;
constexpr int kVisible = 2;

TEST(DataObjectMapper, SetsTheBoundPropertyAndTellsWhetherTheValueChanged)
{
    CDataObjectMapper mapper;
    QAction action(nullptr);
    mapper.BindMappedProperty(kEnabled, &action, "enabled");
    mapper.BindMappedProperty(kVisible, &action, "visible");

    EXPECT_TRUE(mapper.SetMappedValue(kEnabled, false));
    EXPECT_FALSE(action.isEnabled());
    EXPECT_FALSE(mapper.SetMappedValue(kEnabled, false)) << "the same value again changes nothing";
    EXPECT_TRUE(mapper.SetMappedValue(kVisible, false));
    EXPECT_FALSE(action.isVisible());
    EXPECT_TRUE(action.isEnabled() == mapper.GetMappedBool(kEnabled));
}

TEST(DataObjectMapper, AStateKeepsItsValueAcrossBindingsAndOutlivesItsObject)
{
    CDataObjectMapper mapper;
    EXPECT_FALSE(mapper.GetMappedValue(kEnabled).isValid());
    mapper.SetMappedValue(kEnabled, false);

    QAction first(nullptr);
    mapper.BindMappedProperty(kEnabled, &first, "enabled");
    EXPECT_FALSE(first.isEnabled()) << "a new binding takes the state's value at once";

    auto second = std::make_unique<QAction>(nullptr);
    mapper.BindMappedProperty(kEnabled, second.get(), "enabled");
    mapper.SetMappedValue(kEnabled, true);
    EXPECT_FALSE(first.isEnabled()) << "the old binding is gone";
    EXPECT_TRUE(second->isEnabled());

    second.reset();
    EXPECT_TRUE(mapper.SetMappedValue(kEnabled, false));
    mapper.RemoveMappedProperty(kEnabled);
    EXPECT_FALSE(mapper.GetMappedBool(kEnabled));
}

} // namespace
