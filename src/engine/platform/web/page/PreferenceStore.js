const key = 'little-scenes.preferences';

// The preferences' text in local storage. Where the browser refuses that, the text lasts as long as the page.
// Nothing here throws, because the program cannot catch a script's exception.
export class PreferenceStore {
  #unsaved = null;
  #isUnreadable = false;

  // Null when there is no text.
  read() {
    try {
      return this.#unsaved ?? localStorage.getItem(key);
    } catch {
      this.#isUnreadable = true;
      return null;
    }
  }

  // False when the text was not stored.
  write(text) {
    this.#unsaved = text;
    // What could not be read must not be written over.
    if (this.#isUnreadable) return false;
    try {
      localStorage.setItem(key, text);
      this.#unsaved = null;
      return true;
    } catch {
      return false;
    }
  }

  // The key that the text was moved to, or null when it could not be moved.
  keepAside() {
    const aside = this.keepCopy();
    try {
      if (aside !== null) localStorage.removeItem(key);
      return aside;
    } catch {
      return null;
    }
  }

  // The key that a copy of the text was put under, or null when there is none. The text itself stays.
  keepCopy() {
    try {
      const text = localStorage.getItem(key);
      if (text === null) return null;
      let aside = `${key}.damaged`;
      for (let number = 2; localStorage.getItem(aside) !== null; ++number) aside = `${key}.damaged-${number}`;
      localStorage.setItem(aside, text);
      return aside;
    } catch {
      return null;
    }
  }
}
