// Writes and checks save files with the .NET BinaryFormatter, the reference for our file format.
//   mono Assembly-CSharp.exe write DIR   writes the sample records into DIR/case0, DIR/case1, ...
//   mono Assembly-CSharp.exe check DIR   reads them back and compares every value
// The samples are the same as those of save_interop_check.cpp. Compiled as Assembly-CSharp.exe,
// so that its classes belong to the library our own writer names.
using System;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class SystemSaveData {
  public int mLanguageValue;
  public int mVolumeSe;
  public int mVolumeBgm;
  public int mSlimeId;
  public int mColorSet;
  public int mMyColorBack;
  public int mMyColorFront;
  public int mMyColorAccent;
  public int mMyBgmColorSet;
  public int mTotalPlayTime;
  public int mAdClearCount;
  public int mAdStarCount;
  public int mAdInterCount;
  public int mDeathCount;

  public int[] Values() {
    return new int[] { mLanguageValue, mVolumeSe, mVolumeBgm, mSlimeId, mColorSet, mMyColorBack, mMyColorFront,
                       mMyColorAccent, mMyBgmColorSet, mTotalPlayTime, mAdClearCount, mAdStarCount, mAdInterCount,
                       mDeathCount };
  }
  public void SetValues(int[] v) {
    mLanguageValue = v[0]; mVolumeSe = v[1]; mVolumeBgm = v[2]; mSlimeId = v[3]; mColorSet = v[4];
    mMyColorBack = v[5]; mMyColorFront = v[6]; mMyColorAccent = v[7]; mMyBgmColorSet = v[8];
    mTotalPlayTime = v[9]; mAdClearCount = v[10]; mAdStarCount = v[11]; mAdInterCount = v[12];
    mDeathCount = v[13];
  }
}

[Serializable]
public class PlaySaveData {
  public int mRandomSeed;
}

[Serializable]
public class ScoreSaveData {
  public char[] mShortArray;
  public char[] mMiddleArray;
  public char[] mLongArray;
  public char[] mHardArray;

  public char[][] Arrays() { return new char[][] { mShortArray, mMiddleArray, mLongArray, mHardArray }; }
}

static class Samples {
  public const int COUNT = 3;

  public static int[] System(int n) {
    switch (n) {
      case 0: return new int[] { 0, 5, 5, 0, 0, 1000000000, 1255255255, 1255000000, 0, 0, 0, 0, 0, 0 };
      case 1: return new int[] { 1, 0, 10, 8, 11, 1035031032, 1000000000, 1255255000, 4, 987654, 12, 34, 56,
                                 int.MinValue };
      default: return new int[] { 2, -1, 11, 9, 12, -2, 2147483647, 1999999999, -100, 31536000, 1, 2, 3, 4 };
    }
  }

  public static int Seed(int n) { return n == 0 ? 123456789 : n == 1 ? -1 : int.MaxValue; }

  static char[] Fill(int length, int modulo) {
    var a = new char[length];
    for (int i = 0; i < length; ++i) a[i] = (char)((i * 7) % modulo);
    return a;
  }

  public static char[][] Score(int n) {
    switch (n) {
      case 0: return new char[][] { null, null, null, null };
      case 1: return new char[][] { Fill(90, 3), new char[] { (char)3, (char)0, (char)2, (char)1, (char)3 }, null,
                                    Fill(20, 5) };
      default: {
        char[] wide = Fill(300, 5);
        wide[299] = '\u30fc';
        return new char[][] {
          new char[] { (char)0, (char)0x7f, (char)0x80, (char)0x7ff, (char)0x800, (char)0xd7ff, (char)0xe000,
                       (char)0xfffd, (char)0xffff, '\u00e9', '\u30fc', '\ud83d', '\ude00' },
          new char[0], wide, null };
      }
    }
  }
}

static class Program {
  static int failures = 0;

  static void Expect(bool ok, string what) {
    if (!ok) { Console.Error.WriteLine("mismatch: " + what); ++failures; }
  }

  static string Show(char[] a) {
    if (a == null) return "null";
    var parts = new string[a.Length];
    for (int i = 0; i < a.Length; ++i) parts[i] = ((int)a[i]).ToString();
    return "[" + string.Join(",", parts) + "]";
  }

  static void Write(string path, object record) {
    using (var f = File.Create(path)) new BinaryFormatter().Serialize(f, record);
  }

  static object Read(string path) {
    using (var f = File.OpenRead(path)) return new BinaryFormatter().Deserialize(f);
  }

  static void WriteCase(string dir, int n) {
    Directory.CreateDirectory(dir);
    var system = new SystemSaveData();
    system.SetValues(Samples.System(n));
    Write(Path.Combine(dir, "goopwell_system.bytes"), system);
    var play = new PlaySaveData();
    play.mRandomSeed = Samples.Seed(n);
    Write(Path.Combine(dir, "goopwell_play.bytes"), play);
    var score = new ScoreSaveData();
    char[][] arrays = Samples.Score(n);
    score.mShortArray = arrays[0];
    score.mMiddleArray = arrays[1];
    score.mLongArray = arrays[2];
    score.mHardArray = arrays[3];
    Write(Path.Combine(dir, "goopwell_score.bytes"), score);
  }

  static void CheckCase(string dir, int n) {
    string where = "case" + n;
    var system = Read(Path.Combine(dir, "goopwell_system.bytes")) as SystemSaveData;
    Expect(system != null, where + " system record");
    if (system != null) {
      int[] got = system.Values(), want = Samples.System(n);
      for (int i = 0; i < want.Length; ++i) Expect(got[i] == want[i], where + " system field " + i + ": " + got[i]);
    }
    var play = Read(Path.Combine(dir, "goopwell_play.bytes")) as PlaySaveData;
    Expect(play != null && play.mRandomSeed == Samples.Seed(n), where + " play seed");
    var score = Read(Path.Combine(dir, "goopwell_score.bytes")) as ScoreSaveData;
    Expect(score != null, where + " score record");
    if (score != null) {
      char[][] got = score.Arrays(), want = Samples.Score(n);
      for (int i = 0; i < want.Length; ++i) Expect(Show(got[i]) == Show(want[i]), where + " score array " + i + ": " + Show(got[i]));
    }
  }

  static int Main(string[] args) {
    if (args.Length != 2 || (args[0] != "write" && args[0] != "check")) {
      Console.Error.WriteLine("usage: SaveInterop write|check DIR");
      return 2;
    }
    try {
      for (int n = 0; n < Samples.COUNT; ++n) {
        string dir = Path.Combine(args[1], "case" + n);
        if (args[0] == "write") WriteCase(dir, n); else CheckCase(dir, n);
      }
    } catch (Exception e) {
      Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
      return 1;
    }
    return failures == 0 ? 0 : 1;
  }
}
