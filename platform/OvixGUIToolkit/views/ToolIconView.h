// A field of named tiles, each of which stands for a type and is chosen or not.
#pragma once

#include <QListWidget>

namespace OvixGUIToolkit {

class CToolIconView : public QListWidget {
    Q_OBJECT

public:
    enum TileRole { TypeRole = Qt::UserRole + 1, SelectedRole = Qt::UserRole + 2 };

    explicit CToolIconView(QWidget* parent = nullptr);

    void SetIconSize(const QSize& size) { setIconSize(size); }
    void SetDragEnable(bool enable) { setMovement(enable ? Snap : Static); }

    /// False when the type has a tile already.
    bool AddToolIcon(const QPixmap& picture, const QString& name, int type, bool selected);
    void EditToolIcon(const QPixmap& picture, int type, bool selected);
    void GetAllAddedToolType(QVector<int>& types, QVector<bool>& selected) const;

private:
    QListWidgetItem* tileOf(int type) const;
};

} // namespace OvixGUIToolkit
