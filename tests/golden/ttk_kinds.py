import tkinter as tk
import time
import threading
from tkinter import messagebox
from tkinter import ttk

class Quillform:
    def __init__(self, 启动窗口):
        self.点击记录 = False
        self.启动窗口 = 启动窗口
        self.启动窗口.title('Quillform_DesignWindow')
        self.启动窗口.resizable(width=False, height=False)
        screenwidth = self.启动窗口.winfo_screenwidth()
        screenheight = self.启动窗口.winfo_screenheight()
        size = '%dx%d+%d+%d' % (520, 300, (screenwidth - 520) / 2, (screenheight - 300) / 2)
        self.启动窗口.geometry(size)
        
        self.组合框1_内容 = tk.StringVar()
        self.组合框1_内容.set('')
        self.组合框1 = ttk.Combobox(self.启动窗口,textvariable=self.组合框1_内容,values=[], font=('微软雅黑', 9))
        self.组合框1.place(x=10,y=10,width=120,height=24)
        
        self.组合框2_内容 = tk.StringVar()
        self.组合框2_内容.set('乙')
        self.组合框2 = ttk.Combobox(self.启动窗口,textvariable=self.组合框2_内容,values=['甲','乙','it\'s \\ "q"'],state='readonly', font=('微软雅黑', 9))
        self.组合框2.bind('<<ComboboxSelected>>',self.组合框2_值被改变)
        self.组合框2.bind('<ButtonRelease-1>',lambda event: self.组合框2_被鼠标左键单击(),'+')
        self.组合框2.place(x=10,y=40,width=120,height=24)
        
        self.组合框3_内容 = tk.StringVar()
        self.组合框3_内容.set('禁')
        self.组合框3 = ttk.Combobox(self.启动窗口,textvariable=self.组合框3_内容,values=['一'],state='disabled', font=('Noto Sans CJK SC', 12))
        self.组合框3.place(x=10,y=70,width=120,height=24)
        
        self.组合框4_内容 = tk.StringVar()
        self.组合框4_内容.set('改')
        self.组合框4 = ttk.Combobox(self.启动窗口,textvariable=self.组合框4_内容,values=[], font=('微软雅黑', 9))
        self.组合框4.bind('<KeyRelease>',self.组合框4_放开某键)
        self.组合框4.place(x=10,y=100,width=120,height=24)
        
        self.进度条1 = ttk.Progressbar(self.启动窗口,maximum=100,value=0,orient=tk.HORIZONTAL)
        self.进度条1.place(x=150,y=10,width=160,height=20)
        
        self.进度条2 = ttk.Progressbar(self.启动窗口,maximum=50,value=20,orient=tk.HORIZONTAL)
        self.进度条2.place(x=150,y=40,width=200,height=24)
        
        self.进度条3 = ttk.Progressbar(self.启动窗口,maximum=10,value=7,orient=tk.VERTICAL)
        self.进度条3.bind('<Enter>',self.进度条3_鼠标进入组件)
        self.进度条3.bind('<Leave>',self.进度条3_鼠标离开组件)
        self.进度条3.place(x=400,y=10,width=20,height=150)
        
        
    def 信息框(self,标题='提示',提示内容='你好Lumbra',类型=0):
        '0普通信息框,1带确认取消信息框,2黄色警告,3红色错误,4黄色警告重试'
        if 类型 == 0:
            return messagebox.showinfo(标题,提示内容)
        elif 类型 == 1:
            return messagebox.askokcancel(标题, 提示内容)#确定返回True 取消返回False
        elif 类型 == 2:
            return messagebox.showwarning(标题, 提示内容)
        elif 类型 == 3:
            return messagebox.showerror(标题, 提示内容)
        elif 类型 == 4:
            return messagebox.askretrycancel(标题, 提示内容)#重试返回True 取消返回False

        
    
    def 组合框2_被鼠标左键单击(self):
        threading.Thread(target=self.组合框2_被鼠标左键单击_线程).start()
        
    def 组合框2_被鼠标左键单击_线程(self):
        time.sleep(0.25)
        if self.点击记录 == False:
            self.点击记录 = True
            time.sleep(0.2)
            self.点击记录 = False
            print('鼠标左键单击')
        else:
            self.点击记录 = False
        
    def 组合框2_值被改变(self,event=None):
        print('值被改变')
        
    def 组合框4_放开某键(self,event):
        按键名 = event.keysym
        键代码 = event.keycode
        if 按键名 != '??':
            print('放开的按键名：'+按键名+'|'+str(键代码))
        
    def 进度条3_鼠标进入组件(self,event):
        print('鼠标进入组件')
        
    def 进度条3_鼠标离开组件(self,event):
        print('鼠标离开组件')
        
if __name__ == '__main__':
    root = tk.Tk()
    app = Quillform(root)
    root.mainloop()
    