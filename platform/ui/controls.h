// Controls bound to the ids of a dialog template. A control object is made with its dialog,
// before the window exists, and reaches its control once the window has been made; while there
// is no window it shows and holds nothing.
#pragma once

#include <string>
#include <string_view>

namespace qv::ui {

class Dialog;

class Control {
  public:
    Control(Dialog& parent, int id);
    int id() const { return id_; }
    void enable(bool enabled);
    bool isEnabled() const;
    void setFocus();

  protected:
    Dialog& parent_;
    int id_;
};

// A static text. `textLength` is the buffer size a caller uses when reading it back.
class Static : public Control {
  public:
    Static(Dialog& parent, int id, int textLength);
    void setText(std::string_view text);
    // At most bufferSize - 1 characters.
    std::string getText(int bufferSize) const;
    int textLength() const { return textLength_; }

  private:
    int textLength_;
};

// An edit field. The user can type at most textLength - 1 characters into it.
class Edit : public Control {
  public:
    Edit(Dialog& parent, int id, int textLength);
    void setText(std::string_view text);
    void clear() { setText({}); }
    std::string getText(int bufferSize) const;
    int textLength() const { return textLength_; }

  private:
    int textLength_;
};

class Button : public Control {
  public:
    using Control::Control;
};

class CheckBox : public Control {
  public:
    using Control::Control;
    void setCheck(bool checked);
    bool getCheck() const;
};

// A list box; it keeps its entries in the order added unless its template asks for sorting.
class ListBox : public Control {
  public:
    using Control::Control;
    static constexpr int kNoSelection = -1;

    void clearList();
    // The new entry's index, or kNoSelection when there is no control.
    int addString(std::string_view text);
    int getCount() const;
    // Selects entry `index` without notifying the dialog (only the user's choice notifies);
    // the index, or kNoSelection when there is no such entry.
    int setSelIndex(int index);
    int getSelIndex() const;
    // The entry's text, at most bufferSize - 1 characters; empty when there is no such entry.
    std::string getString(int index, int bufferSize) const;
    std::string getSelString(int bufferSize) const;
};

}  // namespace qv::ui
